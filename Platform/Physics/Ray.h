#pragma once
// A half-line: an origin and a direction (normalised on construction).

#include <glm/glm.hpp>

namespace Platform {

struct Ray {
  Ray() = default;
  Ray(const glm::vec3& from, const glm::vec3& towards)
      : origin(from), direction(glm::length(towards) > 0 ? glm::normalize(towards) : glm::vec3(0)) {}

  glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }

  glm::vec3 origin{0};
  glm::vec3 direction{0, 0, 1};
};

}  // namespace Platform
