#pragma once
// The running state of one tween, shared by the engine (which owns it) and the weak Tween handles.
// Concrete tweens derive from it and say how to read their start value and how to apply a fraction.

#include <functional>
#include <memory>

#include "Platform/Scene/Object.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Tween/Ease.h"

namespace Platform::Tweening {

enum class LoopType {
  Restart,      // every loop plays from the start value again
  Yoyo,         // every other loop plays backwards
  Incremental,  // every loop goes on from where the last one ended
};

class TweenCore : public std::enable_shared_from_this<TweenCore> {
 public:
  virtual ~TweenCore() = default;

  // Settings.
  float duration = 0;
  float delay = 0;
  Ease ease = Ease::Unset;
  EaseFunction customEase;
  float overshoot = 1.70158f;
  float period = 0;
  int loops = 1;  // -1: for ever
  LoopType loopType = LoopType::Restart;
  bool relative = false;
  bool unscaled = false;
  bool hasTarget = false;
  Ref<Object> target;
  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;

  // State.
  unsigned long id = 0;
  bool alive = true;
  bool playing = true;
  bool started = false;
  bool completed = false;
  float delayLeft = 0;
  float position = 0;  // seconds into the current loop
  int completedLoops = 0;

  /// Reads the start value (called once, when the tween first plays after its delay).
  virtual void Begin() = 0;
  /// Sets the value for the eased fraction `eased` of loop number `loop` (0 for the first).
  virtual void Apply(float eased, int loop) = 0;

  /// True while the tween's target (if it has one) still exists.
  bool TargetAlive() const { return !hasTarget || static_cast<bool>(target); }
};

}  // namespace Platform::Tweening
