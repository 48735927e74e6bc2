#pragma once
// A box collider: full edge lengths `size` in local coordinates, scaled with the object.

#include "Platform/Physics/Collider.h"

namespace Platform {

class BoxCollider : public Collider {
 public:
  glm::vec3 size() const { return boxSize; }
  void SetSize(const glm::vec3& value);

  std::unique_ptr<btCollisionShape> CreateShape(const glm::vec3& scale) const override;

 private:
  glm::vec3 boxSize{1};
};

}  // namespace Platform
