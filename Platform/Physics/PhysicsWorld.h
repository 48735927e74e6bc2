#pragma once
// The one physics world behind Physics, Rigidbody and the colliders: a Bullet dynamics world for
// bodies and solid static colliders, and a collision world holding every live collider at its
// current pose for ray casts, overlaps and triggers. Colliders and bodies register when they
// wake; before every step (and every query) the world matches itself to what is live in the
// scenes. It steps once per fixed step from the player's physics stage while anything is
// registered, then delivers contact and trigger callbacks. One thread, fixed step: deterministic.

#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "Platform/Physics/PhysicsTypes.h"
#include "Platform/Physics/RaycastHit.h"

namespace Platform {

class Collider;
class Rigidbody;

class PhysicsWorld {
 public:
  static PhysicsWorld& Get();
  ~PhysicsWorld();

  void Register(Collider* collider);
  void Unregister(Collider* collider);
  void Register(Rigidbody* body);
  void Unregister(Rigidbody* body);

  /// One simulation step of `seconds`, with its contact and trigger callbacks.
  void Step(float seconds);
  /// Brings the query world up to date with the scenes' colliders and transforms.
  void PrepareQueries();

  /// Every hit along the ray within `maxDistance`, nearest first.
  std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                     int layerMask, bool hitTriggers);
  /// The colliders touching or inside the sphere, in registration order.
  std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, int layerMask, bool hitTriggers);

  bool IsSleeping(const Rigidbody& body) const;

  glm::vec3 gravity{0, -9.81f, 0};
  bool queriesHitTriggers = true;

  /// Starts a fresh Bullet world: drops every built object and remembered contact (registrations
  /// stay and are built again at the next step).
  void Reset();

 private:
  PhysicsWorld();
  struct Impl;
  std::unique_ptr<Impl> impl;
};

}  // namespace Platform
