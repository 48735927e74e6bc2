#pragma once
// Base of the shapes that take part in physics: a trigger flag and a centre offset. A collider
// under a Rigidbody (on its object or below it) moves with that body; one without a body is static
// and follows its transform. Disabled colliders and colliders of inactive objects are left out of
// the world until they are live again.

#include <memory>

#include <glm/glm.hpp>

#include "Platform/Scene/Component.h"
#include "Platform/Scene/SceneGeneration.h"

class btCollisionShape;

namespace Platform {

class Rigidbody;
struct ColliderEntry;

class Collider : public Component {
 public:
  bool isTrigger() const { return trigger; }
  void SetIsTrigger(bool value);
  /// Offset of the shape from the transform, in local coordinates.
  glm::vec3 center() const { return localCenter; }
  void SetCenter(const glm::vec3& value);

  /// The nearest body on this object or its parents, or nullptr.
  Rigidbody* attachedRigidbody() const;
  /// World position of the shape's centre.
  glm::vec3 WorldCenter() const;

  void OnCreated() override;
  void OnDestroyed() override;

  /// Builds the Bullet shape at the given world scale (the physics world calls this).
  virtual std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const = 0;
  /// Changes whenever a property that shapes the collider changes.
  int shapeVersion() const { return version; }

 protected:
  Collider() = default;
  void ShapeChanged() {
    ++version;
    SceneGeneration::PhysicsChanged();
  }

 private:
  friend class PhysicsWorld;
  bool trigger = false;
  glm::vec3 localCenter{0};
  int version = 0;
  ColliderEntry* entry = nullptr;
};

}  // namespace Platform
