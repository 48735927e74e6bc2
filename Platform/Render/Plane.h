#pragma once
// An infinite plane: the points p with dot(normal, p) + distance = 0. Rays are cast onto it, for
// example to turn a pointer ray into a point on the floor.

#include <cmath>

#include <glm/geometric.hpp>
#include <glm/vec3.hpp>

#include "Platform/Render/Ray.h"

namespace Platform {

struct Plane {
  glm::vec3 normal{0, 1, 0};
  float distance = 0;

  Plane() = default;
  /// The plane through `point` facing `inNormal` (normalised).
  Plane(const glm::vec3& inNormal, const glm::vec3& point)
      : normal(glm::normalize(inNormal)), distance(-glm::dot(glm::normalize(inNormal), point)) {}

  float GetDistanceToPoint(const glm::vec3& point) const { return glm::dot(normal, point) + distance; }

  /// True when the ray meets the plane in front of its origin; `enter` is the distance along the ray
  /// (0 when parallel, negative when the plane lies behind).
  bool Raycast(const Ray& ray, float& enter) const {
    const float along = glm::dot(ray.direction, normal);
    const float from = -glm::dot(ray.origin, normal) - distance;
    if (std::abs(along) < 1e-7f) {
      enter = 0;
      return false;
    }
    enter = from / along;
    return enter > 0;
  }
};

}  // namespace Platform
