/*
 * Runs the ball through a cycle of hold, release and kick. Init waits `firstDelay`, then ResetBall
 * pins the ball at `startPos` and ReleaseBall frees it `kHoldTime` later; with the default values
 * that is 0.3 + 0.3 = 0.6 s after Init. While `isFallState` is set, FrameStep applies the push
 * against gravity. Contacts are told apart by tag: the leg leads to PlayerHitBall, the ground to
 * ResetBall, and both are published for the level's screen to count.
 */
#include "Levels/Ponpon/PonponBall.h"

#include <glm/gtx/norm.hpp>

#include "Levels/Ponpon/PonponEvents.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Collision.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Transform.h"
#include "Platform/Time/Time.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Utils/TimerUtils.h"

namespace Vorn::Game::Levels::Ponpon {

using Events::VornBus;
using Utils::TimerUtils;

void PonponBall::Init() {
  rb = sceneObject()->Get<Platform::Rigidbody>();
  canBounceAgain = true;
  SetSubscriptions();
  Cancel(firstWait);
  firstWait = Bag().Add(TimerUtils::Delay(firstDelay)).OnComplete([this] { ResetBall(); });
}

void PonponBall::SetSubscriptions() {
  if (subscribed) return;
  subscribed = true;
  VornBus::Subscribe(PonponEvents::LEVEL_COMPLETED, this, &PonponBall::LevelCompleted);
}

void PonponBall::SetUnSubscriptions() {
  if (!subscribed) return;
  subscribed = false;
  VornBus::Unsubscribe(PonponEvents::LEVEL_COMPLETED, this, &PonponBall::LevelCompleted);
}

void PonponBall::Dispose() {
  SetUnSubscriptions();
  // The callbacks of all three waits capture `this`, so none may fire once the ball is gone.
  Cancel(firstWait);
  Cancel(releaseWait);
  Cancel(reBounceWait);
  LevelBehaviour::Dispose();
}

void PonponBall::LevelCompleted(bool) {
  isFallState = false;
  // The ball never comes back after the end: a release still waiting would wake it.
  Cancel(releaseWait);
  sceneObject()->SetActive(false);
}

void PonponBall::ReverseGravity() {
  Platform::Rigidbody* body = rb.get();
  if (!body) return;
  // Normalising a zero vector would give NaN and spoil the body's velocity, so a near-zero
  // direction means no push at all.
  const glm::vec3 direction =
      glm::length(gravityDirection) > 0.00001f ? glm::normalize(gravityDirection) : glm::vec3(0.0f);
  glm::vec3 velocity = body->velocity() + direction * reverseGravityForce * Platform::Time::deltaTime();
  // Only the rise is capped; the fall speed is not. With a cap of 3, a velocity of 2.9 pushed to
  // 3.1 is set back to 3.
  if (velocity.y > maxVelocityY) velocity.y = maxVelocityY;
  body->SetVelocity(velocity);
}

void PonponBall::ResetBall() {
  isFallState = false;
  if (Platform::Rigidbody* body = rb.get()) {
    body->SetIsKinematic(true);
    body->SetVelocity(glm::vec3(0.0f));
    body->SetAngularVelocity(glm::vec3(0.0f));
  }
  transform()->SetLocalPosition(startPos);
  // One release per reset: an earlier reset's release would let this hold end early.
  Cancel(releaseWait);
  releaseWait = Bag().Add(TimerUtils::Delay(kHoldTime)).OnComplete([this] { ReleaseBall(); });
}

void PonponBall::ReleaseBall() {
  isFallState = true;
  if (Platform::Rigidbody* body = rb.get()) body->SetIsKinematic(false);
}

void PonponBall::PlayerHitBall() {
  // Closed before the hit is published, so further contacts within `reBounceDelay` are not counted
  // as new kicks.
  canBounceAgain = false;
  if (Platform::ParticleSystem* particle = bounceParticle.get()) particle->Play();
  // The direction is used at its own length here, so a longer `gravityDirection` gives a stronger
  // kick.
  if (Platform::Rigidbody* body = rb.get()) body->AddForce(jumpForce * gravityDirection, Platform::ForceKind::Force);
  VornBus::Publish(PonponEvents::PLAYER_HIT_BALL);
  Cancel(reBounceWait);
  reBounceWait = Bag().Add(TimerUtils::Delay(reBounceDelay)).OnComplete([this] { canBounceAgain = true; });
}

void PonponBall::PlayLegAnimator() {
  if (Platform::Animator* animator = legAnimator.get()) animator->Play(legHitBallHash);
}

void PonponBall::BallHitGround() { ResetBall(); }

bool PonponBall::IsReleasePending() const { return releaseWait && releaseWait.completionSource().IsPending(); }

void PonponBall::FrameStep() {
  if (isFallState) ReverseGravity();
}

void PonponBall::OnContactBegin(const Platform::Collision& collision) {
  const Platform::SceneObject* other = collision.sceneObject();
  if (!other) return;
  if (other->CompareTag(kPlayerTag)) {
    if (canBounceAgain) PlayerHitBall();
  } else if (other->CompareTag(kGroundTag)) {
    VornBus::Publish(PonponEvents::BALL_HIT_GROUND);
    ResetBall();
  }
}

void PonponBall::OnTriggerBegin(Platform::Collider& other) {
  if (other.sceneObject() && other.sceneObject()->CompareTag(kPlayerTag)) PlayLegAnimator();
}

void PonponBall::Cancel(Utils::DelayTask& task) {
  if (task) task.Dispose();
  // The empty handle makes IsReleasePending report false and a second Cancel do nothing.
  task = Utils::DelayTask();
}

}  // namespace Vorn::Game::Levels::Ponpon
