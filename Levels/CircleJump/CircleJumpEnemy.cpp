/*
 * Steers a rival through standing, jumping, cheering and falling with two flags. MakeJump raises
 * the jump flag and the animation's "JumpEnd" event lowers it again, and until then further jump
 * calls are ignored. Death is final, since nothing clears its flag.
 */
#include "Levels/CircleJump/CircleJumpEnemy.h"

#include "Levels/CircleJump/CircleJumpRagdoll.h"
#include "Platform/Random/Random.h"

namespace Vorn::Game::Levels::ZQ::CircleJump {

using Platform::Animator;

CircleJumpEnemy::CircleJumpEnemy()
    : IdleHash(Animator::StringToHash("Idle")),
      JumpHash(Animator::StringToHash("Jump")),
      WinHash(Animator::StringToHash("Win")) {}

void CircleJumpEnemy::Start() {
  CircleJumpRagdoll::Stand(allRbs, lowRagdollColliders, mainCollider, animator);
  // With the default interval of 1 to 3 this draws 1 or 2 jumps.
  maxJump = Platform::Random::Range(maxJumpInterval.x, maxJumpInterval.y);
}

void CircleJumpEnemy::MakeJump() {
  if (_isDead || _isJump) return;
  if (currentJump >= maxJump) return;
  ++currentJump;
  // The main collider stays off from here until JumpEnd turns it back on.
  if (mainCollider) mainCollider->SetEnabled(false);
  if (animator) animator->CrossFade(JumpHash, 0.1f);
  _isJump = true;
}

void CircleJumpEnemy::JumpEnd() {
  if (mainCollider) mainCollider->SetEnabled(true);
  _isJump = false;
  if (animator) animator->CrossFade(IdleHash, 0.1f);
}

void CircleJumpEnemy::Die() {
  if (_isDead) return;
  _isDead = true;
  CircleJumpRagdoll::Fall(allRbs, lowRagdollColliders, mainCollider, animator, forceMode, deadForce);
}

void CircleJumpEnemy::Win() {
  // No jump starts here; the raised flag makes MakeJump turn back.
  _isJump = true;
  if (!_isDead && animator) animator->CrossFade(WinHash, 0.1f);
}

void CircleJumpEnemy::OnAnimationEvent(const Platform::AnimationEvent& event) {
  if (event.functionName == "JumpEnd") JumpEnd();
}

}  // namespace Vorn::Game::Levels::ZQ::CircleJump
