#pragma once
// The eases a tween can follow: the standard Penner curves, mapping a fraction of the tween's time
// in [0, 1] onto a fraction of its change (0 at the start, 1 at the end; Back, Elastic may overshoot).

#include <functional>

namespace Platform::Tweening {

enum class Ease {
  Unset,  // the engine's default ease (see Tweens::SetDefaultEase)
  Linear,
  InSine, OutSine, InOutSine,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InQuart, OutQuart, InOutQuart,
  InQuint, OutQuint, InOutQuint,
  InExpo, OutExpo, InOutExpo,
  InCirc, OutCirc, InOutCirc,
  InElastic, OutElastic, InOutElastic,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};

/// A custom ease (for example an animation curve): fraction of time in, fraction of change out.
using EaseFunction = std::function<float(float)>;

/// The eased fraction at `t` (clamped to [0, 1]). `overshoot` is the Back overshoot and the Elastic
/// amplitude; `period` is the Elastic period (0 takes the standard 0.3, 0.45 for InOutElastic).
/// Unset is evaluated as Linear here; tweens resolve it to the default ease first.
float Evaluate(Ease ease, float t, float overshoot = 1.70158f, float period = 0.0f);

}  // namespace Platform::Tweening
