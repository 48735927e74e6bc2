/*
 * Declares static curves that share one signature, so a caller can call a curve by name or fetch
 * it once through the lookup and keep the pointer. In curves start slowly, Out curves finish
 * slowly, and InOut curves do both around the midpoint. The class declares no data, so a result
 * depends on the three arguments and the caller keeps track of progress.
 */
#pragma once
// Robert Penner's easing equations in the form f(start, end, value), value in [0, 1], and a lookup of
// the function of each entry of Ease. The throwing levels read the sine and bounce curves directly.

namespace Vorn::Tool {

class EasingFunction {
 public:
  // No entry has an explicit number, so they count up from 0, with Linear at 21 and
  // EaseInOutElastic at 31. Inserting or reordering entries changes the meaning of any value kept
  // as an integer.
  enum class Ease {
    EaseInQuad, EaseOutQuad, EaseInOutQuad,
    EaseInCubic, EaseOutCubic, EaseInOutCubic,
    EaseInQuart, EaseOutQuart, EaseInOutQuart,
    EaseInQuint, EaseOutQuint, EaseInOutQuint,
    EaseInSine, EaseOutSine, EaseInOutSine,
    EaseInExpo, EaseOutExpo, EaseInOutExpo,
    EaseInCirc, EaseOutCirc, EaseInOutCirc,
    Linear,
    Spring,
    EaseInBounce, EaseOutBounce, EaseInOutBounce,
    EaseInBack, EaseOutBack, EaseInOutBack,
    EaseInElastic, EaseOutElastic, EaseInOutElastic,
  };

  using Function = float (*)(float start, float end, float value);

  // Weights the distance by value squared: from 0 to 10 at 0.5 it gives 2.5.
  static float EaseInQuad(float start, float end, float value);
  // Mirror of the In curve: from 0 to 10 at 0.5 it gives 7.5.
  static float EaseOutQuad(float start, float end, float value);
  // Joins both halves at the midpoint: from 0 to 10 at 0.5 it gives 5.
  static float EaseInOutQuad(float start, float end, float value);
  static float EaseInCubic(float start, float end, float value);
  static float EaseOutCubic(float start, float end, float value);
  static float EaseInOutCubic(float start, float end, float value);
  static float EaseInQuart(float start, float end, float value);
  static float EaseOutQuart(float start, float end, float value);
  static float EaseInOutQuart(float start, float end, float value);
  static float EaseInQuint(float start, float end, float value);
  static float EaseOutQuint(float start, float end, float value);
  static float EaseInOutQuint(float start, float end, float value);
  static float EaseInSine(float start, float end, float value);
  static float EaseOutSine(float start, float end, float value);
  static float EaseInOutSine(float start, float end, float value);
  static float EaseInExpo(float start, float end, float value);
  static float EaseOutExpo(float start, float end, float value);
  static float EaseInOutExpo(float start, float end, float value);
  static float EaseInCirc(float start, float end, float value);
  static float EaseOutCirc(float start, float end, float value);
  static float EaseInOutCirc(float start, float end, float value);
  /// The blend at value clamped to [0, 1].
  static float Linear(float start, float end, float value);
  static float Spring(float start, float end, float value);
  static float EaseInBounce(float start, float end, float value);
  static float EaseOutBounce(float start, float end, float value);
  static float EaseInOutBounce(float start, float end, float value);
  // Pulls back past start before moving towards end, so the result can leave the range between
  // them.
  static float EaseInBack(float start, float end, float value);
  static float EaseOutBack(float start, float end, float value);
  static float EaseInOutBack(float start, float end, float value);
  // Oscillates with growing swings, so callers must accept results outside start and end here too.
  static float EaseInElastic(float start, float end, float value);
  static float EaseOutElastic(float start, float end, float value);
  static float EaseInOutElastic(float start, float end, float value);

  /// The function of `ease` (Linear for a value outside the list).
  static Function GetEasingFunction(Ease ease);
};

}  // namespace Vorn::Tool
