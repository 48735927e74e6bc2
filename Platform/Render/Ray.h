#pragma once
// A half-line from `origin` along a unit `direction` (camera rays, physics casts).

#include <ostream>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

namespace Platform {

struct Ray {
  glm::vec3 origin{0};
  glm::vec3 direction{0, 0, 1};

  Ray() = default;
  /// `towards` is normalised (a zero vector stays zero).
  Ray(const glm::vec3& from, const glm::vec3& towards)
      : origin(from), direction(glm::length(towards) > 0 ? glm::normalize(towards) : towards) {}

  glm::vec3 GetPoint(float distance) const { return origin + direction * distance; }

  friend std::ostream& operator<<(std::ostream& out, const Ray& ray) {
    return out << "Ray(origin (" << ray.origin.x << ", " << ray.origin.y << ", " << ray.origin.z << "), direction ("
               << ray.direction.x << ", " << ray.direction.y << ", " << ray.direction.z << "))";
  }
};

}  // namespace Platform
