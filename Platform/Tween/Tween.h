#pragma once
// A weak handle to a running tween. Setters return the handle so they chain:
//   MoveTo(t, {0, 1, 0}, 0.5f).SetEase(Ease::OutBack).SetDelay(0.2f).OnComplete([] { ... });
// Once the tween is killed or completed (and so removed) the handle reads inactive and its calls do
// nothing. Copies name the same tween.

#include <functional>
#include <memory>

#include "Platform/Scene/Ref.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/TweenCore.h"

namespace Platform::Tweening {

class Tween {
 public:
  Tween() = default;
  explicit Tween(const std::shared_ptr<TweenCore>& state) : core(state), tweenId(state ? state->id : 0) {}

  /// Seconds of game time (or real time, see SetUpdate) to wait before the tween starts.
  Tween SetDelay(float seconds) const;
  Tween SetEase(Ease ease) const;
  /// Back overshoot or Elastic amplitude, and Elastic period (0: the standard one).
  Tween SetEase(Ease ease, float overshoot, float period = 0) const;
  Tween SetEase(EaseFunction ease) const;
  /// Number of loops (-1 for ever) and how they follow each other.
  Tween SetLoops(int loops, LoopType type = LoopType::Restart) const;
  /// The end value is taken as an offset from the start value.
  Tween SetRelative(bool relative = true) const;
  /// With `independentUpdate` the tween runs on unscaled time (it keeps running at a time scale of 0).
  Tween SetUpdate(bool independentUpdate) const;
  /// Binds the tween to `target`: it is killed, without callbacks, once the target is destroyed.
  Tween SetTarget(Ref<Object> target) const;

  Tween OnStart(std::function<void()> action) const;
  /// Runs after every frame's value is set.
  Tween OnUpdate(std::function<void()> action) const;
  /// Runs at the end of every loop.
  Tween OnStepComplete(std::function<void()> action) const;
  Tween OnComplete(std::function<void()> action) const;
  /// Runs when the tween is removed (killed or completed).
  Tween OnKill(std::function<void()> action) const;

  /// Removes the tween; with `complete` it first jumps to its end value and runs its completion.
  void Kill(bool complete = false) const;
  /// Jumps to the end value, runs the completion and removes the tween.
  void Complete() const;
  void Pause() const;
  void Play() const;

  /// Not yet killed or completed.
  bool IsActive() const;
  /// Active and not paused (also while waiting out its delay).
  bool IsPlaying() const;
  float Duration() const;
  /// Seconds played of the current loop.
  float Elapsed() const;
  int CompletedLoops() const;

  /// A number unique to this tween for the whole run, kept after it is gone (0 for an empty handle).
  unsigned long Id() const { return tweenId; }
  bool operator==(const Tween& other) const { return tweenId == other.tweenId; }

  /// The shared state, or nullptr when the tween is gone.
  std::shared_ptr<TweenCore> Core() const;

 private:
  std::weak_ptr<TweenCore> core;
  unsigned long tweenId = 0;
};

}  // namespace Platform::Tweening
