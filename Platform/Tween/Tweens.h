#pragma once
// The tween engine: makes tweens, runs them once per frame at the loop's tween stage (scaled time,
// or unscaled for tweens set so), and kills them by handle, by target or all at once. A tween bound
// to a target is killed, with no callback, once the target is destroyed. Main thread only.

#include <functional>
#include <memory>

#include <glm/glm.hpp>

#include "Platform/Scene/Object.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Tween/Ease.h"
#include "Platform/Tween/Tween.h"
#include "Platform/Tween/ValueTween.h"

namespace Platform::Tweening {

class Tweens {
 public:
  /// Tweens the value behind `getter`/`setter` to `end` over `duration` seconds.
  /// T is float, glm::vec2, glm::vec3 or glm::vec4 (colours).
  template <class T>
  static Tween To(std::function<T()> getter, std::function<void(const T&)> setter, T end, float duration) {
    return Add(std::make_shared<ValueTween<T>>(std::move(getter), std::move(setter), end), duration);
  }

  /// The same, bound to `target` (a material's owner, an image, ...): killed once it is destroyed,
  /// and found by KillTweensOf(target).
  template <class T>
  static Tween To(Ref<Object> target, std::function<T()> getter, std::function<void(const T&)> setter, T end,
                  float duration) {
    return To<T>(std::move(getter), std::move(setter), end, duration).SetTarget(target);
  }

  /// A free value from `from` to `to`, handed to `onValue` every frame.
  static Tween Float(float from, float to, float duration, std::function<void(float)> onValue);

  /// Registers a tween made elsewhere (transform shortcuts and the like) and starts it playing.
  static Tween Add(std::shared_ptr<TweenCore> tween, float duration);

  /// Kills every tween bound to `target`; with `complete` each jumps to its end first. Returns how many.
  static int KillTweensOf(const Object* target, bool complete = false);
  /// Kills every tween.
  static int KillAll(bool complete = false);
  /// Completes every tween bound to `target`.
  static int CompleteTweensOf(const Object* target);
  /// True when an active tween is bound to `target`.
  static bool IsTweening(const Object* target);
  /// Number of active tweens.
  static int ActiveCount();

  /// The ease of tweens that name none (a project setting; OutQuad unless changed).
  static void SetDefaultEase(Ease ease);
  static Ease DefaultEase();

  /// Advances every tween by one frame; the player calls this at the tween stage.
  static void FrameStep(float deltaTime, float unscaledDeltaTime);

  // Used by Tween handles.
  static void KillCore(TweenCore& tween, bool complete);
};

}  // namespace Platform::Tweening
