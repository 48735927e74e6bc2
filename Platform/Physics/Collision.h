#pragma once
// What a contact callback receives: the other side of the contact (its collider, body, object and
// transform), the relative velocity at impact and the contact points.

#include <vector>

#include <glm/glm.hpp>

#include "Platform/Scene/Ref.h"

namespace Platform {

class Collider;
class Rigidbody;
class SceneObject;
class Transform;

struct ContactPoint {
  glm::vec3 point{0};
  /// Points away from the other collider, towards the receiver.
  glm::vec3 normal{0};
  /// Negative while the two overlap.
  float separation = 0;
};

struct Collision {
  /// The other collider.
  Collider* collider() const { return otherCollider.get(); }
  /// The other body, or nullptr for a static collider.
  Rigidbody* rigidbody() const { return otherBody.get(); }
  /// The other body's object when it has one, otherwise the other collider's object.
  SceneObject* sceneObject() const;
  Transform* transform() const;
  /// The receiver's velocity minus the other's, as they met.
  glm::vec3 relativeVelocity() const { return relative; }
  int contactCount() const { return static_cast<int>(contacts.size()); }
  const ContactPoint& GetContact(int index) const { return contacts.at(static_cast<size_t>(index)); }

  Ref<Collider> otherCollider;
  Ref<Rigidbody> otherBody;
  glm::vec3 relative{0};
  std::vector<ContactPoint> contacts;
};

}  // namespace Platform
