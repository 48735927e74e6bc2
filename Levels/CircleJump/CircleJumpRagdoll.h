#pragma once
// The standing and fallen poses the player and the rivals share: standing, the ragdoll's bodies are
// kinematic, its colliders off and the main collider on; fallen, the animator stops, the ragdoll
// takes over and its first body is pushed up.

#include <vector>

#include "Platform/Animation/Animator.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/PhysicsTypes.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Scene/Ref.h"

namespace Vorn::Game::Levels::ZQ::CircleJump {

struct CircleJumpRagdoll {
  static void Stand(const std::vector<Platform::Ref<Platform::Rigidbody>>& bodies,
                    const std::vector<Platform::Ref<Platform::Collider>>& ragdollColliders,
                    const Platform::Ref<Platform::Collider>& mainCollider, const Platform::Ref<Platform::Animator>& animator) {
    for (const auto& body : bodies) {
      if (body) body->SetIsKinematic(true);
    }
    for (const auto& collider : ragdollColliders) {
      if (collider) collider->SetEnabled(false);
    }
    if (animator) animator->SetEnabled(true);
    if (mainCollider) mainCollider->SetEnabled(true);
  }

  static void Fall(const std::vector<Platform::Ref<Platform::Rigidbody>>& bodies,
                   const std::vector<Platform::Ref<Platform::Collider>>& ragdollColliders,
                   const Platform::Ref<Platform::Collider>& mainCollider, const Platform::Ref<Platform::Animator>& animator,
                   Platform::ForceKind forceMode, float deadForce) {
    if (animator) animator->SetEnabled(false);
    for (const auto& collider : ragdollColliders) {
      if (collider) collider->SetEnabled(true);
    }
    if (mainCollider) mainCollider->SetEnabled(false);
    for (const auto& body : bodies) {
      if (body) body->SetIsKinematic(false);
    }
    if (!bodies.empty() && bodies.front()) bodies.front()->AddForce(glm::vec3(0, 1, 0) * deadForce, forceMode);
  }
};

}  // namespace Vorn::Game::Levels::ZQ::CircleJump
