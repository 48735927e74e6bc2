/*
 * Turns a fraction of time into an eased fraction with one closed formula per curve, keeping no
 * state. Evaluate clamps the time first and then picks the formula by ease. The bounce and elastic
 * curves go through shared helpers, and their InOut forms run the In shape at half height, then
 * the Out shape at half height on top of it.
 */
#include "Platform/Tween/Ease.h"

#include <algorithm>
#include <cmath>

namespace Platform::Tweening {
namespace {

constexpr float kPi = 3.14159265358979f;

// Four parabolas of equal steepness. As n equals d * d, each one meets its neighbour at exactly 1:
// the second is centred on 1.5 / d, and half a step away gives 0.25 + 0.75 = 1.
float OutBounce(float t) {
  constexpr float n = 7.5625f;
  constexpr float d = 2.75f;
  if (t < 1 / d) return n * t * t;
  if (t < 2 / d) {
    t -= 1.5f / d;
    return n * t * t + 0.75f;
  }
  if (t < 2.5f / d) {
    t -= 2.25f / d;
    return n * t * t + 0.9375f;
  }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

// Elastic with amplitude `a` (at least 1) and period `p`.
float InElastic(float t, float a, float p) {
  // The formula can leave a remainder of up to a / 1024 at the start, so both ends are returned
  // exactly.
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // asin(1 / a) needs `a` of at least 1; below that a quarter period is used, the value a = 1
  // gives. This phase makes the wave arrive at exactly 1.
  const float s = a < 1 ? p / 4 : p / (2 * kPi) * std::asin(1 / a);
  if (a < 1) a = 1;
  t -= 1;
  return -(a * std::pow(2.0f, 10 * t) * std::sin((t - s) * (2 * kPi) / p));
}

float OutElastic(float t, float a, float p) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  // The same phase as in InElastic; here it makes the wave leave from 0.
  const float s = a < 1 ? p / 4 : p / (2 * kPi) * std::asin(1 / a);
  if (a < 1) a = 1;
  return a * std::pow(2.0f, -10 * t) * std::sin((t - s) * (2 * kPi) / p) + 1;
}

}  // namespace

float Evaluate(Ease ease, float t, float overshoot, float period) {
  // Without the clamp, a time above 1 would give the Circ curves the root of a negative number.
  t = std::clamp(t, 0.0f, 1.0f);
  const float s = overshoot;
  switch (ease) {
    case Ease::Unset:
    case Ease::Linear: return t;
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InQuad: return t * t;
    case Ease::OutQuad: return t * (2 - t);
    case Ease::InOutQuad: return t < 0.5f ? 2 * t * t : 1 - std::pow(-2 * t + 2, 2.0f) / 2;
    case Ease::InCubic: return t * t * t;
    case Ease::OutCubic: return 1 - std::pow(1 - t, 3.0f);
    case Ease::InOutCubic: return t < 0.5f ? 4 * t * t * t : 1 - std::pow(-2 * t + 2, 3.0f) / 2;
    case Ease::InQuart: return t * t * t * t;
    case Ease::OutQuart: return 1 - std::pow(1 - t, 4.0f);
    case Ease::InOutQuart: return t < 0.5f ? 8 * std::pow(t, 4.0f) : 1 - std::pow(-2 * t + 2, 4.0f) / 2;
    case Ease::InQuint: return std::pow(t, 5.0f);
    case Ease::OutQuint: return 1 - std::pow(1 - t, 5.0f);
    case Ease::InOutQuint: return t < 0.5f ? 16 * std::pow(t, 5.0f) : 1 - std::pow(-2 * t + 2, 5.0f) / 2;
    case Ease::InExpo: return t <= 0 ? 0 : std::pow(2.0f, 10 * t - 10);
    case Ease::OutExpo: return t >= 1 ? 1 : 1 - std::pow(2.0f, -10 * t);
    case Ease::InOutExpo:
      // The halves alone would start at about 0.0005 and end as far short of 1.
      if (t <= 0 || t >= 1) return t;
      return t < 0.5f ? std::pow(2.0f, 20 * t - 10) / 2 : (2 - std::pow(2.0f, -20 * t + 10)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2 : (std::sqrt(1 - std::pow(-2 * t + 2, 2.0f)) + 1) / 2;
    case Ease::InElastic: return InElastic(t, overshoot, period > 0 ? period : 0.3f);
    case Ease::OutElastic: return OutElastic(t, overshoot, period > 0 ? period : 0.3f);
    case Ease::InOutElastic: {
      const float p = period > 0 ? period : 0.45f;
      return t < 0.5f ? InElastic(t * 2, overshoot, p) / 2 : OutElastic(t * 2 - 1, overshoot, p) / 2 + 0.5f;
    }
    // Negative until t reaches s / (s + 1), about 0.63 for an overshoot of 1.70158.
    case Ease::InBack: return t * t * ((s + 1) * t - s);
    case Ease::OutBack: {
      const float u = t - 1;
      return u * u * ((s + 1) * u + s) + 1;
    }
    case Ease::InOutBack: {
      const float k = s * 1.525f;
      float u = t * 2;
      if (u < 1) return u * u * ((k + 1) * u - k) / 2;
      u -= 2;
      return (u * u * ((k + 1) * u + k) + 2) / 2;
    }
    case Ease::InBounce: return 1 - OutBounce(1 - t);
    case Ease::OutBounce: return OutBounce(t);
    case Ease::InOutBounce: return t < 0.5f ? (1 - OutBounce(1 - 2 * t)) / 2 : (1 + OutBounce(2 * t - 1)) / 2;
  }
  // Reached only by a value outside the enum, which is treated as Linear.
  return t;
}

}  // namespace Platform::Tweening
