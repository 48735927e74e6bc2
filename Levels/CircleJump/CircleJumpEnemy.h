#pragma once
// A rival on the circle: it jumps over the bar when told of a danger, but only `maxJump` times (drawn
// at start); after that it stays standing and the bar knocks it down.

#include <vector>

#include <glm/glm.hpp>

#include "Platform/Animation/AnimationEventReceiver.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"

namespace Vorn::Game::Levels::ZQ::CircleJump {

class CircleJumpEnemy : public Platform::Component, public Platform::AnimationEventReceiver {
 public:
  std::vector<Platform::Ref<Platform::Rigidbody>> allRbs;
  std::vector<Platform::Ref<Platform::Collider>> lowRagdollColliders;
  Platform::Ref<Platform::Collider> mainCollider;
  Platform::ForceKind forceMode = Platform::ForceKind::Force;
  float deadForce = 0;
  Platform::Ref<Platform::Animator> animator;
  /// Range of the jump allowance: x inclusive, y exclusive.
  glm::ivec2 maxJumpInterval{1, 3};
  int currentJump = 0;
  int maxJump = 0;

  const int IdleHash;
  const int JumpHash;
  const int WinHash;

  CircleJumpEnemy();

  bool IsDead() const { return _isDead; }
  bool IsJump() const { return _isJump; }

  /// A danger point found this rival: it jumps while its allowance lasts.
  void MakeJump();
  /// End of the jump animation.
  void JumpEnd();
  /// The bar knocked it down (once).
  void Die();
  /// The player lost: it cheers and jumps no more.
  void Win();

  void Start() override;
  void OnAnimationEvent(const Platform::AnimationEvent& event) override;

 private:
  bool _isJump = false;
  bool _isDead = false;
};

}  // namespace Vorn::Game::Levels::ZQ::CircleJump
