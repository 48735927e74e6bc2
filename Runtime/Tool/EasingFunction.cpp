/*
 * Computes eased values between start and end for a progress value, one curve per function, and
 * maps an Ease to its function in GetEasingFunction. The functions keep no state; apart from
 * Linear and Spring, they first turn `end` into the distance to travel, then scale a curve by it
 * and add start. Progress is meant to run from 0 to 1, and only Linear and Spring clamp it. Apart
 * from the sine one, the InOut curves join two pieces at the midpoint.
 */
#include "Runtime/Tool/EasingFunction.h"

#include <algorithm>
#include <cmath>

namespace Vorn::Tool {
namespace {

constexpr float kPi = 3.14159265358979f;

}  // namespace

float EasingFunction::EaseInQuad(float start, float end, float value) {
  end -= start;
  return end * value * value + start;
}

float EasingFunction::EaseOutQuad(float start, float end, float value) {
  end -= start;
  return -end * value * (value - 2) + start;
}

float EasingFunction::EaseInOutQuad(float start, float end, float value) {
  // Doubling the progress puts the midpoint at 1. For 0.75 the value becomes 1.5, then 0.5 after
  // the decrement, and -0.5 * (0.5 * -1.5 - 1) gives 0.875 of the distance.
  value /= 0.5f;
  end -= start;
  if (value < 1) return end * 0.5f * value * value + start;
  value--;
  return -end * 0.5f * (value * (value - 2) - 1) + start;
}

float EasingFunction::EaseInCubic(float start, float end, float value) {
  end -= start;
  return end * value * value * value + start;
}

float EasingFunction::EaseOutCubic(float start, float end, float value) {
  // Progress shifted to -1..0 makes the cube rise from -1 to 0, and the added 1 lifts that to
  // 0..1: 0.5 gives 1 - 0.125 = 0.875.
  value--;
  end -= start;
  return end * (value * value * value + 1) + start;
}

float EasingFunction::EaseInOutCubic(float start, float end, float value) {
  value /= 0.5f;
  end -= start;
  if (value < 1) return end * 0.5f * value * value * value + start;
  value -= 2;
  return end * 0.5f * (value * value * value + 2) + start;
}

float EasingFunction::EaseInQuart(float start, float end, float value) {
  end -= start;
  return end * value * value * value * value + start;
}

float EasingFunction::EaseOutQuart(float start, float end, float value) {
  value--;
  end -= start;
  // An even power drops the sign of the shifted progress, so the curve is 1 minus the power, where
  // the odd powers add 1 instead.
  return -end * (value * value * value * value - 1) + start;
}

float EasingFunction::EaseInOutQuart(float start, float end, float value) {
  value /= 0.5f;
  end -= start;
  if (value < 1) return end * 0.5f * value * value * value * value + start;
  value -= 2;
  return -end * 0.5f * (value * value * value * value - 2) + start;
}

float EasingFunction::EaseInQuint(float start, float end, float value) {
  end -= start;
  return end * value * value * value * value * value + start;
}

float EasingFunction::EaseOutQuint(float start, float end, float value) {
  value--;
  end -= start;
  return end * (value * value * value * value * value + 1) + start;
}

float EasingFunction::EaseInOutQuint(float start, float end, float value) {
  value /= 0.5f;
  end -= start;
  if (value < 1) return end * 0.5f * value * value * value * value * value + start;
  value -= 2;
  return end * 0.5f * (value * value * value * value * value + 2) + start;
}

float EasingFunction::EaseInSine(float start, float end, float value) {
  end -= start;
  return -end * std::cos(value * (kPi * 0.5f)) + end + start;
}

float EasingFunction::EaseOutSine(float start, float end, float value) {
  end -= start;
  return end * std::sin(value * (kPi * 0.5f)) + start;
}

float EasingFunction::EaseInOutSine(float start, float end, float value) {
  end -= start;
  return -end * 0.5f * (std::cos(kPi * value) - 1) + start;
}

float EasingFunction::EaseInExpo(float start, float end, float value) {
  end -= start;
  // At 0 the power is 2^-10, so the result lies about 0.001 of the distance past start; at 1 it is
  // the full distance.
  return end * std::pow(2.0f, 10 * (value - 1)) + start;
}

float EasingFunction::EaseOutExpo(float start, float end, float value) {
  end -= start;
  return end * (-std::pow(2.0f, -10 * value) + 1) + start;
}

float EasingFunction::EaseInOutExpo(float start, float end, float value) {
  value /= 0.5f;
  end -= start;
  if (value < 1) return end * 0.5f * std::pow(2.0f, 10 * (value - 1)) + start;
  value--;
  return end * 0.5f * (-std::pow(2.0f, -10 * value) + 2) + start;
}

float EasingFunction::EaseInCirc(float start, float end, float value) {
  end -= start;
  // The root is real only for values from -1 to 1; beyond that the result is NaN.
  return -end * (std::sqrt(1 - value * value) - 1) + start;
}

float EasingFunction::EaseOutCirc(float start, float end, float value) {
  value--;
  end -= start;
  return end * std::sqrt(1 - value * value) + start;
}

float EasingFunction::EaseInOutCirc(float start, float end, float value) {
  value /= 0.5f;
  end -= start;
  if (value < 1) return -end * 0.5f * (std::sqrt(1 - value * value) - 1) + start;
  value -= 2;
  return end * 0.5f * (std::sqrt(1 - value * value) + 1) + start;
}

float EasingFunction::Linear(float start, float end, float value) {
  return start + (end - start) * std::clamp(value, 0.0f, 1.0f);
}

float EasingFunction::Spring(float start, float end, float value) {
  value = std::clamp(value, 0.0f, 1.0f);
  // A sine that speeds up with progress is damped by (1 - value)^2.2, added to the progress and
  // scaled by a factor falling from 2.2 to 1. At 1 the damping is 0 and the factor 1, so it lands
  // on end. The clamp above matters: a negative base with this exponent would give NaN.
  value = (std::sin(value * kPi * (0.2f + 2.5f * value * value * value)) * std::pow(1 - value, 2.2f) + value) *
          (1 + 1.2f * (1 - value));
  return start + (end - start) * value;
}

float EasingFunction::EaseInBounce(float start, float end, float value) {
  end -= start;
  // Plays EaseOutBounce backwards: `end` already holds the distance, so the call starts from 0
  // with reversed progress and start is added once, here.
  return end - EaseOutBounce(0, end, 1 - value) + start;
}

float EasingFunction::EaseOutBounce(float start, float end, float value) {
  end -= start;
  // Four parabolas of equal steepness follow each other. 7.5625 is 2.75 squared, so this first one
  // reaches the full distance at its boundary.
  if (value < 1 / 2.75f) return end * (7.5625f * value * value) + start;
  if (value < 2 / 2.75f) {
    // Centres the parabola on the low point of the bounce, 0.75 of the distance. At both edges the
    // shifted value is 0.5 / 2.75 in size, which adds 0.25 and returns to 1; the later pieces join
    // the same way.
    value -= 1.5f / 2.75f;
    return end * (7.5625f * value * value + 0.75f) + start;
  }
  if (value < 2.5f / 2.75f) {
    value -= 2.25f / 2.75f;
    return end * (7.5625f * value * value + 0.9375f) + start;
  }
  value -= 2.625f / 2.75f;
  return end * (7.5625f * value * value + 0.984375f) + start;
}

float EasingFunction::EaseInOutBounce(float start, float end, float value) {
  end -= start;
  if (value < 0.5f) return EaseInBounce(0, end, value * 2) * 0.5f + start;
  return EaseOutBounce(0, end, value * 2 - 1) * 0.5f + end * 0.5f + start;
}

float EasingFunction::EaseInBack(float start, float end, float value) {
  end -= start;
  const float s = 1.70158f;
  // Negative until value passes s / (s + 1), about 0.63, so the result first backs away behind
  // start; at 1 it is (s + 1) - s = 1.
  return end * value * value * ((s + 1) * value - s) + start;
}

float EasingFunction::EaseOutBack(float start, float end, float value) {
  const float s = 1.70158f;
  end -= start;
  value -= 1;
  return end * (value * value * ((s + 1) * value + s) + 1) + start;
}

float EasingFunction::EaseInOutBack(float start, float end, float value) {
  // The larger s makes up for the halved distance: each piece overshoots by about 20% of its half,
  // which is 10% of the whole, as in EaseInBack.
  const float s = 1.70158f * 1.525f;
  end -= start;
  value /= 0.5f;
  if (value < 1) return end * 0.5f * (value * value * ((s + 1) * value - s)) + start;
  value -= 2;
  return end * 0.5f * (value * value * ((s + 1) * value + s) + 2) + start;
}

float EasingFunction::EaseInElastic(float start, float end, float value) {
  end -= start;
  const float p = 0.3f;
  // Without this exit the formula would begin about 0.0005 of the distance before start: 2^-10
  // times a sine of 0.5.
  if (value == 0) return start;
  if (value == 1) return start + end;
  const float a = end;
  // A quarter period of phase puts the sine at -1 when the shifted value is 0, so the wave meets
  // end at its peak.
  const float s = p / 4;
  value -= 1;
  return -(a * std::pow(2.0f, 10 * value) * std::sin((value - s) * (2 * kPi) / p)) + start;
}

float EasingFunction::EaseOutElastic(float start, float end, float value) {
  end -= start;
  const float p = 0.3f;
  if (value == 0) return start;
  if (value == 1) return start + end;
  const float a = end;
  const float s = p / 4;
  return a * std::pow(2.0f, -10 * value) * std::sin((value - s) * (2 * kPi) / p) + end + start;
}

float EasingFunction::EaseInOutElastic(float start, float end, float value) {
  end -= start;
  const float p = 0.3f;
  if (value == 0) return start;
  value /= 0.5f;
  // Tested after the doubling, so 2 stands for progress 1.
  if (value == 2) return start + end;
  const float a = end;
  const float s = p / 4;
  if (value < 1) {
    value -= 1;
    return -0.5f * (a * std::pow(2.0f, 10 * value) * std::sin((value - s) * (2 * kPi) / p)) + start;
  }
  value -= 1;
  // At the midpoint the sine is -1, so this piece gives 1 - 0.5 and meets the 0.5 of the first.
  return a * std::pow(2.0f, -10 * value) * std::sin((value - s) * (2 * kPi) / p) * 0.5f + end + start;
}

EasingFunction::Function EasingFunction::GetEasingFunction(Ease ease) {
  switch (ease) {
    case Ease::EaseInQuad: return &EaseInQuad;
    case Ease::EaseOutQuad: return &EaseOutQuad;
    case Ease::EaseInOutQuad: return &EaseInOutQuad;
    case Ease::EaseInCubic: return &EaseInCubic;
    case Ease::EaseOutCubic: return &EaseOutCubic;
    case Ease::EaseInOutCubic: return &EaseInOutCubic;
    case Ease::EaseInQuart: return &EaseInQuart;
    case Ease::EaseOutQuart: return &EaseOutQuart;
    case Ease::EaseInOutQuart: return &EaseInOutQuart;
    case Ease::EaseInQuint: return &EaseInQuint;
    case Ease::EaseOutQuint: return &EaseOutQuint;
    case Ease::EaseInOutQuint: return &EaseInOutQuint;
    case Ease::EaseInSine: return &EaseInSine;
    case Ease::EaseOutSine: return &EaseOutSine;
    case Ease::EaseInOutSine: return &EaseInOutSine;
    case Ease::EaseInExpo: return &EaseInExpo;
    case Ease::EaseOutExpo: return &EaseOutExpo;
    case Ease::EaseInOutExpo: return &EaseInOutExpo;
    case Ease::EaseInCirc: return &EaseInCirc;
    case Ease::EaseOutCirc: return &EaseOutCirc;
    case Ease::EaseInOutCirc: return &EaseInOutCirc;
    case Ease::Linear: return &Linear;
    case Ease::Spring: return &Spring;
    case Ease::EaseInBounce: return &EaseInBounce;
    case Ease::EaseOutBounce: return &EaseOutBounce;
    case Ease::EaseInOutBounce: return &EaseInOutBounce;
    case Ease::EaseInBack: return &EaseInBack;
    case Ease::EaseOutBack: return &EaseOutBack;
    case Ease::EaseInOutBack: return &EaseInOutBack;
    case Ease::EaseInElastic: return &EaseInElastic;
    case Ease::EaseOutElastic: return &EaseOutElastic;
    case Ease::EaseInOutElastic: return &EaseInOutElastic;
  }
  // Reached when no case matches, so the caller still gets a callable function and not null.
  return &Linear;
}

}  // namespace Vorn::Tool
