/*
 * Implements the property setters and Bullet shape builders of the colliders. Setters store a
 * value in its valid range, then call ShapeChanged, which moves the version and reports a physics
 * change; they build no shape themselves. CreateShape later reads the stored values and applies
 * the world scale. Creation and destruction register and unregister the collider with the physics
 * world.
 */
#include <algorithm>
#include <cmath>

#include <btBulletDynamicsCommon.h>

#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/CapsuleCollider.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/PhysicsWorld.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Physics/SphereCollider.h"
#include "Platform/Scene/SceneObject.h"

namespace Platform {

void Collider::SetIsTrigger(bool value) {
  // Setting the same value again leaves the version alone, so it does not count as a shape change.
  if (trigger == value) return;
  trigger = value;
  ShapeChanged();
}

void Collider::SetCenter(const glm::vec3& value) {
  localCenter = value;
  ShapeChanged();
}

Rigidbody* Collider::attachedRigidbody() const {
  return sceneObject() ? sceneObject()->GetInParent<Rigidbody>() : nullptr;
}

glm::vec3 Collider::WorldCenter() const { return transform()->TransformPoint(localCenter); }

void Collider::OnCreated() { PhysicsWorld::Get().Register(this); }

void Collider::OnDestroyed() { PhysicsWorld::Get().Unregister(this); }

void SphereCollider::SetRadius(float value) {
  sphereRadius = std::max(0.0f, value);
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const glm::vec3& scale) const {
  // A Bullet sphere cannot be stretched, so the largest axis wins, and fabs lets mirrored scales
  // work: radius 0.5 at scale (1, -3, 2) gives 1.5.
  const float s = std::max({std::fabs(scale.x), std::fabs(scale.y), std::fabs(scale.z)});
  return std::make_unique<btSphereShape>(std::max(1e-4f, sphereRadius * s));
}

void BoxCollider::SetSize(const glm::vec3& value) {
  boxSize = glm::max(value, glm::vec3(0));
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const glm::vec3& scale) const {
  // Bullet takes half extents. The floor keeps a flat box from having zero thickness.
  const glm::vec3 half = glm::max(boxSize * glm::abs(scale) * 0.5f, glm::vec3(1e-4f));
  auto shape = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
  // Keep the rounding margin small next to thin boxes.
  const float smallest = std::min({half.x, half.y, half.z});
  // Half extents of 1, 0.5 and 0.05 give a margin of 0.01 instead of 0.04.
  shape->setMargin(std::min(0.04f, smallest * 0.2f));
  return shape;
}

void CapsuleCollider::SetRadius(float value) {
  capsuleRadius = std::max(0.0f, value);
  ShapeChanged();
}

void CapsuleCollider::SetHeight(float value) {
  capsuleHeight = std::max(0.0f, value);
  ShapeChanged();
}

void CapsuleCollider::SetDirection(int value) {
  // CreateShape indexes the scale with this axis, so it must stay within 0 to 2.
  axis = std::clamp(value, 0, 2);
  ShapeChanged();
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const glm::vec3& scale) const {
  const glm::vec3 s = glm::abs(scale);
  const float along = s[axis];
  const float across = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  const float r = std::max(1e-4f, capsuleRadius * across);
  // Bullet wants the distance between the cap centres, not the full height: height 2 and radius
  // 0.5 give 1 at unit scale. If the caps alone fill the height, this is 0 and the shape is a
  // sphere.
  const float straight = std::max(0.0f, capsuleHeight * along - 2 * r);
  switch (axis) {
    case 0:
      return std::make_unique<btCapsuleShapeX>(r, straight);
    case 2:
      return std::make_unique<btCapsuleShapeZ>(r, straight);
    default:
      return std::make_unique<btCapsuleShape>(r, straight);
  }
}

}  // namespace Platform
