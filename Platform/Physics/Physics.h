#pragma once
// The scene-wide physics queries and settings: ray casts and sphere overlaps filtered by layer
// mask, gravity, whether queries see triggers, and stepping by hand outside the frame loop.
// The frame loop steps the world by itself once per fixed step.

#include <limits>
#include <vector>

#include <glm/glm.hpp>

#include "Platform/Physics/PhysicsTypes.h"
#include "Platform/Render/Ray.h"
#include "Platform/Physics/RaycastHit.h"

namespace Platform {

class Collider;

class Physics {
 public:
  static constexpr int NoRaysLayer = 1 << 2;
  /// Every layer but "NoRays".
  static constexpr int DefaultRaycastLayers = ~NoRaysLayer;
  static constexpr int AllLayers = ~0;
  static constexpr float Infinity = std::numeric_limits<float>::infinity();

  static glm::vec3 gravity();
  static void SetGravity(const glm::vec3& value);
  /// Whether queries report trigger colliders when asked with QueryTriggerInteraction::UseGlobal.
  static bool queriesHitTriggers();
  static void SetQueriesHitTriggers(bool value);

  /// The nearest collider along the ray within `maxDistance` on the masked layers.
  static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, RaycastHit& hit,
                      float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance = Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = Infinity,
                      int layerMask = DefaultRaycastLayers,
                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  /// Every collider along the ray, nearest first.
  static std::vector<RaycastHit> RaycastAll(const glm::vec3& origin, const glm::vec3& direction,
                                            float maxDistance = Infinity, int layerMask = DefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                            int layerMask = DefaultRaycastLayers,
                                            QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
  /// The colliders touching or inside the sphere (registration order).
  static std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, int layerMask = AllLayers,
                                              QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

  /// Runs one physics step of `seconds` now, callbacks included (tools and tests).
  static void Simulate(float seconds);
  /// Brings the world up to date with the scenes now (queries do this by themselves).
  static void SyncTransforms();
  /// Back to the start-up settings: gravity, trigger queries, the layer names; forgets every
  /// built body and remembered contact (tests, after Player::Reset).
  static void Reset();
};

}  // namespace Platform
