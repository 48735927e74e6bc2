/*
 * Computes linear mappings, percentages and distances from the arguments alone; only
 * SelfCorrectingRate also reads the frame's delta time. The clamped Remap and TrimValue build on
 * the plain Remap, and each DistanceWithoutY is the root of its squared counterpart.
 */
#include "Runtime/Utils/MathUtils.h"

#include <cmath>

#include "Platform/Time/Time.h"

namespace Vorn::Utils {

float MathUtils::Remap(float currentValue, float limit1, float limit2, float output1, float output2) {
  // Mapping 15 from [10, 20] onto [0, 100] gives 5 / 10 * 100 + 0 = 50.
  return (currentValue - limit1) / (limit2 - limit1) * (output2 - output1) + output1;
}

float MathUtils::Remap(float value, float sourceMin, float sourceMax, float destMin, float destMax, bool clamp) {
  const float result = Remap(value, sourceMin, sourceMax, destMin, destMax);
  if (clamp) {
    if (result < destMin) return destMin;
    if (result > destMax) return destMax;
  }
  return result;
}

float MathUtils::TrimValue(float value, float oldMin, float oldMax, float newMin, float newMax) {
  return Remap(value, oldMin, oldMax, newMin, newMax);
}

float MathUtils::GetPercentage(float value, float minVal, float maxVal) {
  // Not clamped: in the range 10 to 20, a value of 25 gives 150.
  return (value - minVal) / (maxVal - minVal) * 100.0f;
}

float MathUtils::FakeDistance(const glm::vec3& a, const glm::vec3& b) {
  const glm::vec3 d = a - b;
  // Skips the square root, so compare the result with a squared radius: an offset of (3, 0, 4)
  // gives 25, not 5.
  return glm::dot(d, d);
}

float MathUtils::FakeDistanceWithoutY(const glm::vec3& a, const glm::vec3& b) {
  return (a.x - b.x) * (a.x - b.x) + (a.z - b.z) * (a.z - b.z);
}

float MathUtils::DistanceWithoutY(const glm::vec3& a, const glm::vec3& b) { return std::sqrt(FakeDistanceWithoutY(a, b)); }

float MathUtils::FakeDistanceWithoutY(const glm::vec3& a, const glm::vec2& b) {
  return (a.x - b.x) * (a.x - b.x) + (a.z - b.y) * (a.z - b.y);
}

float MathUtils::DistanceWithoutY(const glm::vec3& a, const glm::vec2& b) { return std::sqrt(FakeDistanceWithoutY(a, b)); }

float MathUtils::SelfCorrectingRate(float currentValue, float correctionSpeed, float targetValue) {
  // The speed must be negative to approach the target. With -10 and a 0.1 second frame the power
  // is 0.5, so half of the remaining gap is closed.
  return currentValue +
         (targetValue - currentValue) * (1.0f - std::pow(2.0f, Platform::Time::deltaTime() * correctionSpeed));
}

}  // namespace Vorn::Utils
