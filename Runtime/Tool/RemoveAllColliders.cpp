#include "Runtime/Tool/RemoveAllColliders.h"

#include "Platform/Physics/Collider.h"
#include "Platform/Scene/GameObject.h"

namespace Vorn::Tool {

void RemoveAllColliders::RemoveEmptyMeshColliders() {
  for (Platform::Collider* c : gameObject()->GetComponentsInChildren<Platform::Collider>()) {
    c->gameObject()->DestroyComponent(c);
  }
}

}  // namespace Vorn::Tool
