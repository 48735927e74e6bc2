#include "Platform/Physics/Collision.h"

#include "Platform/Physics/Collider.h"
#include "Platform/Physics/RaycastHit.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Scene/GameObject.h"

namespace Platform {

GameObject* Collision::gameObject() const {
  if (Rigidbody* rb = otherBody.get()) return rb->gameObject();
  if (Collider* c = otherCollider.get()) return c->gameObject();
  return nullptr;
}

Transform* Collision::transform() const {
  GameObject* g = gameObject();
  return g ? g->transform() : nullptr;
}

Rigidbody* RaycastHit::rigidbody() const {
  Collider* c = hitCollider.get();
  return c ? c->attachedRigidbody() : nullptr;
}

Transform* RaycastHit::transform() const {
  if (Rigidbody* rb = rigidbody()) return rb->transform();
  Collider* c = hitCollider.get();
  return c ? c->transform() : nullptr;
}

GameObject* RaycastHit::gameObject() const {
  Collider* c = hitCollider.get();
  return c ? c->gameObject() : nullptr;
}

}  // namespace Platform
