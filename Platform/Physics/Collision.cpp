/*
 * Resolves a contact's or ray hit's weak handles afresh on each call, so a handle that gives
 * nullptr falls through to the next candidate or makes the result nullptr.
 */
#include "Platform/Physics/Collision.h"

#include "Platform/Physics/Collider.h"
#include "Platform/Physics/RaycastHit.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Scene/SceneObject.h"

namespace Platform {

SceneObject* Collision::sceneObject() const {
  if (Rigidbody* rb = otherBody.get()) return rb->sceneObject();
  if (Collider* c = otherCollider.get()) return c->sceneObject();
  return nullptr;
}

Transform* Collision::transform() const {
  SceneObject* g = sceneObject();
  return g ? g->transform() : nullptr;
}

Rigidbody* RaycastHit::rigidbody() const {
  Collider* c = hitCollider.get();
  return c ? c->attachedRigidbody() : nullptr;
}

Transform* RaycastHit::transform() const {
  // The body's transform wins over the collider's, whereas sceneObject() below answers with the
  // collider's own object.
  if (Rigidbody* rb = rigidbody()) return rb->transform();
  Collider* c = hitCollider.get();
  return c ? c->transform() : nullptr;
}

SceneObject* RaycastHit::sceneObject() const {
  Collider* c = hitCollider.get();
  return c ? c->sceneObject() : nullptr;
}

}  // namespace Platform
