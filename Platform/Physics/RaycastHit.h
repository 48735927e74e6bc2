#pragma once
// One hit of a ray cast: where, the surface normal, how far along the ray, and what was hit.

#include <glm/glm.hpp>

#include "Platform/Scene/Ref.h"

namespace Platform {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

struct RaycastHit {
  Collider* collider() const { return hitCollider.get(); }
  /// The body the collider belongs to, or nullptr.
  Rigidbody* rigidbody() const;
  /// The body's transform when there is a body, otherwise the collider's.
  Transform* transform() const;
  SceneObject* sceneObject() const;

  glm::vec3 point{0};
  glm::vec3 normal{0};
  float distance = 0;
  Ref<Collider> hitCollider;
};

}  // namespace Platform
