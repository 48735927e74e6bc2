#pragma once
// The ponpon: held at its drop point, then let go to float down slowly (a steady push against the
// engine's gravity, its rise capped). A kick of the player's leg pushes it up and counts a hit (once per
// re-bounce window); a touch of the ground counts against the player and puts it back at the drop point.
// At the end of the play it is hidden for good.
//
// Lives on the ball's own object, beside its rigid body. Registered into the level scope with Init as a
// start entry point.

#include <string>

#include <glm/glm.hpp>

#include "Platform/Animation/Animator.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Scene/Ref.h"
#include "Runtime/Game/Levels/Common/LevelBehaviour.h"
#include "Runtime/Utils/DelayTask.h"

namespace Vorn::Game::Levels::Ponpon {

class PonponBall : public Common::LevelBehaviour {
 public:
  static constexpr const char* kPlayerTag = "Player";
  static constexpr const char* kGroundTag = "Enemy";
  /// How long the ball is held at its drop point before it is let go.
  static constexpr float kHoldTime = 0.3f;

  Platform::Ref<Platform::Animator> legAnimator;
  int legHitBallHash = Platform::Animator::StringToHash("PonponLegHitBall");
  Platform::Ref<Platform::ParticleSystem> bounceParticle;
  glm::vec3 startPos{0.0f};
  float reverseGravityForce = 0.0f;
  float firstDelay = 0.3f;
  float jumpForce = 0.0f;
  float maxVelocityY = 0.0f;
  float reBounceDelay = 0.1f;
  glm::vec3 gravityDirection{0.0f, 1.0f, 0.0f};
  bool isFallState = false;
  bool canBounceAgain = false;

  /// Takes the body, opens the kick window, subscribes, and puts the ball at its drop point after
  /// `firstDelay`.
  void Init();
  void SetSubscriptions();
  void SetUnSubscriptions();
  void Dispose() override;

  /// The end of the play: the ball stops falling and is hidden.
  void LevelCompleted(bool isSucc);
  /// The per-frame push against gravity while falling, then the cap on the rise.
  void ReverseGravity();
  /// Holds the ball at `startPos` (kinematic, still) and lets it go `kHoldTime` later. A release still
  /// pending from an earlier reset is cancelled first, so the ball is always held the full time.
  void ResetBall();
  /// Lets the ball fall: the engine's gravity and contacts act on it.
  void ReleaseBall();
  /// A kick: pushes the ball up and counts the hit, then closes the kick window for `reBounceDelay`.
  void PlayerHitBall();
  /// The leg's kick animation.
  void PlayLegAnimator();
  /// Puts the ball back at its drop point (the ground contact does this itself).
  void BallHitGround();

  Platform::Rigidbody* Body() const { return rb.get(); }
  /// A release is waiting to let the ball go.
  bool IsReleasePending() const;

 protected:
  void FrameStep() override;
  void OnContactBegin(const Platform::Collision& collision) override;
  void OnTriggerBegin(Platform::Collider& other) override;

 private:
  /// Cancels `task` if it is still waiting and empties the handle.
  static void Cancel(Utils::DelayTask& task);

  Platform::Ref<Platform::Rigidbody> rb;
  Utils::DelayTask firstWait;
  Utils::DelayTask releaseWait;
  Utils::DelayTask reBounceWait;
  bool subscribed = false;
};

}  // namespace Vorn::Game::Levels::Ponpon
