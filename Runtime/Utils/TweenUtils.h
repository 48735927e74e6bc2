#pragma once
// Tween helpers: a ready-made punch of an object (a turn and a scale swing), per-tween stored
// arguments with start and completion actions that receive them, stopping a tween with its stored
// routine, and a jitter shake routine.

#include <any>
#include <functional>
#include <map>

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Transform.h"
#include "Platform/Tween/Routine.h"
#include "Platform/Tween/Tween.h"

namespace Vorn::Utils {

class TweenUtils {
 public:
  using Tween = Platform::Tweening::Tween;
  using Routine = Platform::Tweening::Routine;
  /// An action that receives the arguments stored for its tween (empty when none were stored).
  using ParamAction = std::function<void(const std::any&)>;

  /// The three tweens recorded for one punched object.
  struct AllTweenRoots {
    Tween rotationTween;
    Tween positionTween;
    Tween scaleTween;

    /// Kills the recorded tweens that still run, without completing them.
    void KillAll();
    /// Kills `twe` if it still runs, without completing it.
    void Kill(const Tween& twe);
  };

  // Records, keyed by object or by tween id (Tween::Id()).
  static std::map<const Platform::Transform*, AllTweenRoots>& PunchTweens();
  static std::map<unsigned long, std::any>& TweenCallbackParams();
  static std::map<unsigned long, Routine>& TweenOnCompleteWithParam();
  static std::map<unsigned long, Routine>& TweenOnStartWithParam();
  static std::map<unsigned long, ParamAction>& TweenOnCompletes();
  static std::map<unsigned long, ParamAction>& TweenOnStarts();

  /// Kills the punch recorded for `objTra`, then punches its rotation by (0, 0, 20) degrees over 1 s
  /// and its scale by 1.025 over 0.75 s, both out-elastic. The object's animator, if any, is off
  /// until the scale punch completes. Nothing when `objTra` is none.
  static void PunchObject(Platform::Component* hostComponent, Platform::Transform* objTra);

  /// Stores (or replaces) the arguments handed to the tween's stored actions.
  static Tween SetCallbackParams(const Tween& twe, std::any args);
  /// Stores (or replaces) an action run with the stored arguments when the tween completes. Set the
  /// tween's own callbacks before this one.
  static Tween SetCompleteWithParams(const Tween& twe, ParamAction action, float totalDuration,
                                     Platform::Component* hostComponent);
  /// The same for the tween's start.
  static Tween SetStartWithParams(const Tween& twe, ParamAction action, float totalDuration,
                                  Platform::Component* hostComponent);
  /// Stops the routine recorded for the tween, if any, then kills the tween without completing it.
  static void StopVornTween(const Tween& twe, Platform::Component* hostComponent);

  /// Routine on `host`: while its timer is below `_time`, adds the frame time and puts `shakeO` at
  /// its start position plus a random point of the unit ball times `_distance`, then waits
  /// `_delayBetweenShakes` seconds (or a frame); at the end puts the start position back and runs
  /// `_OnComplete`.
  static Routine ObjectShake(Platform::Component* host, Platform::Transform* shakeO, float _delayBetweenShakes = 0,
                             float _distance = 0.5f, float _time = 0.5f, std::function<void()> _OnComplete = {});
};

}  // namespace Vorn::Utils
