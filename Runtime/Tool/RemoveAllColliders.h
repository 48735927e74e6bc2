#pragma once
// Scene tool that strips the colliders from its object and its active children.

#include "Platform/Scene/Component.h"

namespace Vorn::Tool {

class RemoveAllColliders : public Platform::Component {
 public:
  /// Destroys at once every collider on this object and its active descendants.
  void RemoveEmptyMeshColliders();
};

}  // namespace Vorn::Tool
