#pragma once
// Pointer events for scene objects with colliders. At each frame's input stage, after the pointer is
// sampled and after the screen UI has had its turn, a ray from the main camera through the pointer
// finds the nearest collider (Physics::Raycast) and the components on that collider's object that
// implement IColliderPointerHandler are told: entered, pressed, released (after a press on it,
// wherever the pointer is lifted) and left. Touch rules as in the UI: an object is entered when a
// press lands on it or the held pointer moves onto it, and left when the pointer is lifted or moves
// away. Inactive objects and disabled components get nothing; with no main camera nothing is hit.
//
// A handler component calls ColliderPointerEvents::Attach() when it is enabled (or created), so the
// dispatch runs in this player run.

#include "Platform/Physics/Physics.h"

namespace Platform {

class SceneObject;

/// Implemented by a component on a collider's object to hear the pointer on that collider.
class IColliderPointerHandler {
 public:
  virtual ~IColliderPointerHandler() = default;
  /// The pointer went down on this collider.
  virtual void OnColliderPointerDown() {}
  /// The pointer was lifted after going down on this collider (over it or not).
  virtual void OnColliderPointerUp() {}
  /// The pointer came onto this collider.
  virtual void OnColliderPointerEnter() {}
  /// The pointer left this collider (or was lifted).
  virtual void OnColliderPointerExit() {}
};

class ColliderPointerEvents {
 public:
  /// Makes sure the events are dispatched in this player run (safe to call often).
  static void Attach();

  /// The object of the nearest collider under `screenPoint` seen from Camera::main(), or nullptr.
  static SceneObject* Raycast(glm::vec2 screenPoint);

  /// The layers the pointer ray hits.
  static int eventMask();
  static void SetEventMask(int layerMask);

  /// Order among the input-stage hooks: after the pointer is sampled and after the UI event system.
  static constexpr int kDispatchOrder = -40;
};

}  // namespace Platform
