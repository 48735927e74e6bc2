#pragma once
// A sphere collider; its radius grows with the largest axis of the object's scale.

#include "Platform/Physics/Collider.h"

namespace Platform {

class SphereCollider : public Collider {
 public:
  float radius() const { return sphereRadius; }
  void SetRadius(float value);

  std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;

 private:
  float sphereRadius = 0.5f;
};

}  // namespace Platform
