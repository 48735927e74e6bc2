/*
 * One engine owns the running tweens, and a hook on the player's tween stage, added on first use,
 * drives them. Each frame FrameStep passes a snapshot to Tick, which waits out the delay, reads
 * the start value, advances the position and applies the eased fraction; the last loop ends in
 * Finish. Callbacks may add or kill tweens, so Tick checks the tween again after those that run
 * midway.
 */
#include "Platform/Tween/Tweens.h"

#include <algorithm>
#include <vector>

#include "Platform/Log/Fence.h"
#include "Platform/Loop/Player.h"
#include "Platform/Time/Time.h"

namespace Platform::Tweening {
namespace {

struct Engine {
  std::vector<std::shared_ptr<TweenCore>> tweens;
  bool hooked = false;
  Ease defaultEase = Ease::OutQuad;
  unsigned long nextId = 1;
};

Engine& E() {
  // Never destroyed: the player's hook that owns the guard below may outlive any static of this file
  // at exit, and its guard still reaches the engine then.
  static Engine& engine = *new Engine;
  return engine;
}

// Lives inside the player's tween-stage hook. The player drops its hooks when it is reset to a fresh
// run; the tweens of the old run go with it.
struct HookGuard {
  ~HookGuard() {
    // Handles and snapshots may still reach these cores, so they are marked dead before the list
    // lets go. nextId is not reset, which keeps ids from repeating in the next run.
    for (auto& t : E().tweens) t->alive = false;
    E().tweens.clear();
    E().hooked = false;
    E().defaultEase = Ease::OutQuad;
  }
};

void EnsureHooked() {
  if (E().hooked) return;
  E().hooked = true;
  auto guard = std::make_shared<HookGuard>();
  Player::AddHook(LoopStage::Tween, [guard] { Tweens::FrameStep(Time::deltaTime(), Time::unscaledDeltaTime()); });
}

void Call(const std::function<void()>& action) {
  if (action) Fence(action);
}

// Erasing can drop the last owner, so a caller that uses `t` afterwards must hold a shared pointer
// to it.
void Remove(TweenCore& t) {
  t.alive = false;
  auto& list = E().tweens;
  list.erase(std::remove_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &t; }), list.end());
}

void ApplyAt(TweenCore& t, float position, int loop) {
  float fraction = t.duration > 0 ? position / t.duration : 1.0f;
  // Odd yoyo loops run backwards: a quarter of the way into loop 1 gives 0.75. A tween of two yoyo
  // loops therefore ends on fraction 0.
  if (t.loopType == LoopType::Yoyo && loop % 2 == 1) fraction = 1 - fraction;
  const Ease ease = t.ease == Ease::Unset ? E().defaultEase : t.ease;
  const float eased = t.customEase ? t.customEase(fraction) : Evaluate(ease, fraction, t.overshoot, t.period);
  t.Apply(eased, loop);
}

// Sets the end value of the last loop, runs the completion callbacks and removes the tween.
void Finish(TweenCore& t) {
  // An endless tween has no last loop, so it finishes at the end of its current one.
  const int lastLoop = t.loops > 0 ? t.loops - 1 : t.completedLoops;
  ApplyAt(t, t.duration, lastLoop);
  t.completedLoops = lastLoop + 1;
  t.position = t.duration;
  t.completed = true;
  auto keep = t.shared_from_this();
  Call(t.onUpdate);
  Call(t.onStepComplete);
  Call(t.onComplete);
  // A callback may already have killed the tween and so run onKill; this check stops a second run.
  if (t.alive) {
    Remove(t);
    Call(t.onKill);
  }
}

bool StillRunning(const TweenCore& t) { return t.alive && t.TargetAlive(); }

void Tick(TweenCore& t, float dt) {
  if (!t.TargetAlive()) {
    Remove(t);
    return;
  }
  if (!t.playing) return;
  if (!t.started) {
    if (t.delayLeft > 0) {
      t.delayLeft -= dt;
      if (t.delayLeft > 0) return;
      // Time beyond the delay counts as playback: with 0.05 s left, a frame of 0.08 s plays 0.03
      // s.
      dt = -t.delayLeft;
      t.delayLeft = 0;
    }
    t.started = true;
    t.Begin();
    Call(t.onStart);
    if (!StillRunning(t)) return;
  }
  t.position += dt;
  // Keeps a zero duration out of the loop below, where subtracting it would never lower the
  // position.
  if (t.duration <= 0) {
    Finish(t);
    return;
  }
  // A long frame can close several loops: in an endless tween of 1 s, position 2.3 closes two and
  // leaves 0.3, with onStepComplete run twice and onUpdate once.
  while (t.position >= t.duration) {
    if (t.loops > 0 && t.completedLoops + 1 >= t.loops) {
      Finish(t);
      return;
    }
    t.completedLoops += 1;
    t.position -= t.duration;
    Call(t.onStepComplete);
    if (!StillRunning(t)) return;
  }
  ApplyAt(t, t.position, t.completedLoops);
  Call(t.onUpdate);
}

}  // namespace

Tween Tweens::Add(std::shared_ptr<TweenCore> tween, float duration) {
  EnsureHooked();
  tween->id = E().nextId++;
  tween->duration = std::max(0.0f, duration);
  E().tweens.push_back(tween);
  return Tween(tween);
}

Tween Tweens::Float(float from, float to, float duration, std::function<void(float)> onValue) {
  auto value = std::make_shared<float>(from);
  return To<float>([value] { return *value; },
                   [value, onValue = std::move(onValue)](const float& v) {
                     *value = v;
                     if (onValue) onValue(v);
                   },
                   to, duration);
}

void Tweens::KillCore(TweenCore& t, bool complete) {
  if (!t.alive) return;
  auto keep = t.shared_from_this();
  // With the target destroyed, neither the end value nor a callback is run, even with `complete`.
  if (!t.TargetAlive()) {
    Remove(t);
    return;
  }
  if (complete) {
    if (!t.started) {
      t.started = true;
      t.delayLeft = 0;
      // A relative end depends on the start value, so that is read before the jump.
      t.Begin();
      Call(t.onStart);
      if (!StillRunning(t)) return;
    }
    Finish(t);
    return;
  }
  Remove(t);
  Call(t.onKill);
}

namespace {

template <class Pick>
int KillWhere(Pick pick, bool complete) {
  EnsureHooked();
  int count = 0;
  // Killing erases from the live list, so the walk uses a copy; `alive` skips tweens that an
  // earlier callback has removed.
  const auto snapshot = E().tweens;
  for (const auto& t : snapshot) {
    if (t->alive && pick(*t)) {
      Tweens::KillCore(*t, complete);
      ++count;
    }
  }
  return count;
}

bool BoundTo(const TweenCore& t, const Object* target) {
  return target && t.hasTarget && t.target.Address() == static_cast<const void*>(target);
}

}  // namespace

int Tweens::KillTweensOf(const Object* target, bool complete) {
  return KillWhere([target](const TweenCore& t) { return BoundTo(t, target); }, complete);
}

int Tweens::KillAll(bool complete) {
  return KillWhere([](const TweenCore&) { return true; }, complete);
}

int Tweens::CompleteTweensOf(const Object* target) { return KillTweensOf(target, true); }

bool Tweens::IsTweening(const Object* target) {
  EnsureHooked();
  return std::any_of(E().tweens.begin(), E().tweens.end(),
                     [target](const auto& t) { return t->alive && t->TargetAlive() && BoundTo(*t, target); });
}

int Tweens::ActiveCount() {
  EnsureHooked();
  return static_cast<int>(
      std::count_if(E().tweens.begin(), E().tweens.end(), [](const auto& t) { return t->alive && t->TargetAlive(); }));
}

void Tweens::SetDefaultEase(Ease ease) {
  // The hook's guard puts the default back to OutQuad when the run ends.
  EnsureHooked();
  E().defaultEase = ease == Ease::Unset ? Ease::OutQuad : ease;
}

Ease Tweens::DefaultEase() { return E().defaultEase; }

void Tweens::FrameStep(float deltaTime, float unscaledDeltaTime) {
  // Tweens made by callbacks during this pass start on the next frame.
  const auto snapshot = E().tweens;
  for (const auto& t : snapshot) {
    if (t->alive) Tick(*t, t->unscaled ? unscaledDeltaTime : deltaTime);
  }
}

}  // namespace Platform::Tweening
