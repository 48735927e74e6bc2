/*
 * Puts a static front over the single PhysicsWorld and the layer table. Settings read and write
 * that world's fields directly, so a change counts from the next step or query. The ray overloads
 * unpack their arguments and end in the world's RaycastAll, with the trigger option first reduced
 * to a plain bool.
 */
#include "Platform/Physics/Physics.h"

#include "Platform/Physics/LayerMask.h"
#include "Platform/Physics/PhysicsWorld.h"

namespace Platform {
namespace {

// Only UseGlobal reaches the default branch, so the world-wide setting is read at the time of the
// query and an explicit Ignore or Collide overrides it.
bool HitsTriggers(QueryTriggerInteraction triggers) {
  switch (triggers) {
    case QueryTriggerInteraction::Ignore:
      return false;
    case QueryTriggerInteraction::Collide:
      return true;
    default:
      return PhysicsWorld::Get().queriesHitTriggers;
  }
}

}  // namespace

glm::vec3 Physics::gravity() { return PhysicsWorld::Get().gravity; }
void Physics::SetGravity(const glm::vec3& value) { PhysicsWorld::Get().gravity = value; }
bool Physics::queriesHitTriggers() { return PhysicsWorld::Get().queriesHitTriggers; }
void Physics::SetQueriesHitTriggers(bool value) { PhysicsWorld::Get().queriesHitTriggers = value; }

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit, float maxDistance,
                      int layerMask, QueryTriggerInteraction triggers) {
  auto hits = PhysicsWorld::Get().RaycastAll(origin, direction, maxDistance, layerMask, HitsTriggers(triggers));
  if (hits.empty()) return false;
  // The world returns its hits sorted by distance, so the front one is the nearest. On a miss the
  // caller's `hit` is left untouched.
  hit = hits.front();
  return true;
}

bool Physics::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  RaycastHit ignored;
  return Raycast(origin, direction, ignored, maxDistance, layerMask, triggers);
}

bool Physics::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance, int layerMask,
                      QueryTriggerInteraction triggers) {
  return Raycast(ray.origin, ray.direction, hit, maxDistance, layerMask, triggers);
}

std::vector<RaycastHit> Physics::RaycastAll(const glm::vec3& origin, const glm::vec3& direction, float maxDistance,
                                            int layerMask, QueryTriggerInteraction triggers) {
  return PhysicsWorld::Get().RaycastAll(origin, direction, maxDistance, layerMask, HitsTriggers(triggers));
}

std::vector<RaycastHit> Physics::RaycastAll(const Ray& ray, float maxDistance, int layerMask,
                                            QueryTriggerInteraction triggers) {
  return RaycastAll(ray.origin, ray.direction, maxDistance, layerMask, triggers);
}

std::vector<Collider*> Physics::OverlapSphere(const glm::vec3& center, float radius, int layerMask,
                                              QueryTriggerInteraction triggers) {
  return PhysicsWorld::Get().OverlapSphere(center, radius, layerMask, HitsTriggers(triggers));
}

void Physics::Simulate(float seconds) { PhysicsWorld::Get().Step(seconds); }

void Physics::SyncTransforms() { PhysicsWorld::Get().PrepareQueries(); }

// The world's Reset restores gravity and the trigger setting itself; the layer names live in
// LayerMask's own table and need their own call.
void Physics::Reset() {
  PhysicsWorld::Get().Reset();
  LayerMask::ResetNames();
}

}  // namespace Platform
