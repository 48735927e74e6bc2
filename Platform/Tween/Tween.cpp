/*
 * Each call locks the weak pointer through Core and then edits or reads the shared TweenCore, so
 * copies of a handle see the same state. Setters only store what the engine reads in a later frame
 * pass, while Kill and Complete act at once through Tweens::KillCore. When the tween is gone,
 * setters do nothing and getters give zero or false.
 */
#include "Platform/Tween/Tween.h"

#include <utility>

#include "Platform/Tween/Tweens.h"

namespace Platform::Tweening {

std::shared_ptr<TweenCore> Tween::Core() const {
  // A removed core can still be held by a frame snapshot or a running callback, so the lock alone
  // does not prove that the tween is active.
  auto c = core.lock();
  return c && c->alive ? c : nullptr;
}

namespace {

template <class F>
Tween Edit(const Tween& handle, F&& edit) {
  if (auto c = handle.Core()) edit(*c);
  return handle;
}

}  // namespace

Tween Tween::SetDelay(float seconds) const {
  return Edit(*this, [&](TweenCore& c) {
    c.delay = seconds;
    // After the start the countdown is over, and a new delay no longer affects playback.
    if (!c.started) c.delayLeft = seconds;
  });
}

Tween Tween::SetEase(Ease ease) const {
  return Edit(*this, [&](TweenCore& c) {
    c.ease = ease;
    // A custom ease wins over the named one when a value is applied, so it is cleared for `ease`
    // to count.
    c.customEase = nullptr;
  });
}

Tween Tween::SetEase(Ease ease, float overshoot, float period) const {
  return Edit(*this, [&](TweenCore& c) {
    c.ease = ease;
    c.customEase = nullptr;
    c.overshoot = overshoot;
    c.period = period;
  });
}

Tween Tween::SetEase(EaseFunction ease) const {
  return Edit(*this, [&](TweenCore& c) { c.customEase = std::move(ease); });
}

Tween Tween::SetLoops(int loops, LoopType type) const {
  return Edit(*this, [&](TweenCore& c) {
    // 0 plays once and a negative count means for ever: 0 becomes 1, -5 becomes -1.
    c.loops = loops == 0 ? 1 : (loops < 0 ? -1 : loops);
    c.loopType = type;
  });
}

Tween Tween::SetRelative(bool relative) const {
  return Edit(*this, [&](TweenCore& c) { c.relative = relative; });
}

Tween Tween::SetUpdate(bool independentUpdate) const {
  return Edit(*this, [&](TweenCore& c) { c.unscaled = independentUpdate; });
}

Tween Tween::SetTarget(Ref<Object> target) const {
  return Edit(*this, [&](TweenCore& c) {
    c.target = target;
    c.hasTarget = true;
  });
}

Tween Tween::OnStart(std::function<void()> action) const {
  return Edit(*this, [&](TweenCore& c) { c.onStart = std::move(action); });
}

Tween Tween::OnUpdate(std::function<void()> action) const {
  return Edit(*this, [&](TweenCore& c) { c.onUpdate = std::move(action); });
}

Tween Tween::OnStepComplete(std::function<void()> action) const {
  return Edit(*this, [&](TweenCore& c) { c.onStepComplete = std::move(action); });
}

Tween Tween::OnComplete(std::function<void()> action) const {
  return Edit(*this, [&](TweenCore& c) { c.onComplete = std::move(action); });
}

Tween Tween::OnKill(std::function<void()> action) const {
  return Edit(*this, [&](TweenCore& c) { c.onKill = std::move(action); });
}

void Tween::Kill(bool complete) const {
  if (auto c = Core()) Tweens::KillCore(*c, complete);
}

void Tween::Complete() const { Kill(true); }

void Tween::Pause() const {
  // Tick returns early for a paused tween, so its delay stands still too.
  Edit(*this, [](TweenCore& c) { c.playing = false; });
}

void Tween::Play() const {
  Edit(*this, [](TweenCore& c) { c.playing = true; });
}

bool Tween::IsActive() const {
  auto c = Core();
  // The target can be gone before the next tick removes the tween.
  return c && c->TargetAlive();
}

bool Tween::IsPlaying() const {
  auto c = Core();
  return c && c->TargetAlive() && c->playing;
}

float Tween::Duration() const {
  auto c = Core();
  return c ? c->duration : 0.0f;
}

float Tween::Elapsed() const {
  auto c = Core();
  return c ? c->position : 0.0f;
}

int Tween::CompletedLoops() const {
  auto c = Core();
  return c ? c->completedLoops : 0;
}

}  // namespace Platform::Tweening
