#pragma once
// A capsule collider: `height` end to end (caps included) along local axis `direction`
// (0 X, 1 Y, 2 Z) and `radius`.

#include "Platform/Physics/Collider.h"

namespace Platform {

class CapsuleCollider : public Collider {
 public:
  float radius() const { return capsuleRadius; }
  void SetRadius(float value);
  float height() const { return capsuleHeight; }
  void SetHeight(float value);
  int direction() const { return axis; }
  void SetDirection(int value);

  std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;

 private:
  float capsuleRadius = 0.5f;
  float capsuleHeight = 2.0f;
  int axis = 1;
};

}  // namespace Platform
