#pragma once
// Number mapping and cheap distances.

#include <glm/glm.hpp>

namespace Vorn::Utils {

class MathUtils {
 public:
  MathUtils() = delete;

  /// Maps `currentValue` from [limit1, limit2] onto [output1, output2], not clamped (equal limits give a
  /// non-finite result).
  static float Remap(float currentValue, float limit1, float limit2, float output1 = 0.0f, float output2 = 1.0f);
  /// The same mapping; with `clamp` a result below destMin gives destMin, else one above destMax gives destMax.
  static float Remap(float value, float sourceMin, float sourceMax, float destMin, float destMax, bool clamp);
  /// The same as the five-value Remap.
  static float TrimValue(float value, float oldMin, float oldMax, float newMin, float newMax);
  /// Where `value` lies between minVal and maxVal, in percent.
  static float GetPercentage(float value, float minVal, float maxVal);

  /// Squared distance.
  static float FakeDistance(const glm::vec3& a, const glm::vec3& b);
  /// Squared distance in the ground plane (x and z).
  static float FakeDistanceWithoutY(const glm::vec3& a, const glm::vec3& b);
  static float DistanceWithoutY(const glm::vec3& a, const glm::vec3& b);
  /// The same against a ground-plane point whose y stands for z.
  static float FakeDistanceWithoutY(const glm::vec3& a, const glm::vec2& b);
  static float DistanceWithoutY(const glm::vec3& a, const glm::vec2& b);

  /// One frame's frame-rate independent step of `currentValue` towards `targetValue`.
  static float SelfCorrectingRate(float currentValue, float correctionSpeed = -10.0f, float targetValue = 1.0f);
};

}  // namespace Vorn::Utils
