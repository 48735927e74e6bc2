/*
 * Collects the colliders first, whatever their shape, then has each one's own scene object destroy
 * it.
 */
#include "Runtime/Tool/RemoveAllColliders.h"

#include "Platform/Physics/Collider.h"
#include "Platform/Scene/SceneObject.h"

namespace Vorn::Tool {

void RemoveAllColliders::RemoveEmptyMeshColliders() {
  for (Platform::Collider* c : sceneObject()->GetAllInChildren<Platform::Collider>()) {
    c->sceneObject()->DestroyComponent(c);
  }
}

}  // namespace Vorn::Tool
