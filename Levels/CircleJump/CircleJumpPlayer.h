#pragma once
// The player on the circle: holding the pointer jumps over the bar. The first danger pauses the game
// (time scale 0) with a tap-to-jump hint until the player holds; the bar touching the player's
// standing body knocks it down and loses the level.

#include <vector>

#include "Platform/Animation/AnimationEventReceiver.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Render/Color.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Scene/Ref.h"
#include "Runtime/Game/Levels/Common/LevelBehaviour.h"
#include "Runtime/Utils/DelayTask.h"

namespace Vorn::Game::Levels::ZQ::CircleJump {

class CircleJumpGameManager;

class CircleJumpPlayer : public Common::LevelBehaviour, public Platform::AnimationEventReceiver {
 public:
  static constexpr float kPauseDelay = 0.1f;

  std::vector<Platform::Ref<Platform::Rigidbody>> allRbs;
  std::vector<Platform::Ref<Platform::Collider>> lowRagdollColliders;
  Platform::Ref<Platform::Collider> mainCollider;
  Platform::ForceKind forceMode = Platform::ForceKind::Force;
  float deadForce = 0;
  Platform::Ref<Platform::Animator> animator;
  Platform::Ref<CircleJumpGameManager> gameManager;
  Platform::Ref<Platform::Renderer> hareRenderer;
  Platform::Color normalColor;
  Platform::Color dangerColor;
  bool isReady = false;
  bool completeTutorial = false;

  const int IdleHash;
  const int JumpHash;
  const int WinHash;

  CircleJumpPlayer();

  bool IsJump() const { return _isJump; }
  bool IsDead() const { return _isDead; }
  /// True once the play has ended either way: no more jumps and no pause.
  bool PlayOver() const;

  /// A danger point found the player (on), or the player held through the pause (off).
  void FreezeTime(bool on);
  /// End of the jump animation.
  void JumpEnd();
  /// The bar knocked the player down.
  void Die();
  /// Both rivals are down.
  void Win();

  void Start() override;
  void FrameStep() override;
  void OnAnimationEvent(const Platform::AnimationEvent& event) override;
  void Dispose() override;

 private:
  void TweenColor(const Platform::Color& colour, float seconds);

  bool _isJump = false;
  bool _isDead = false;
  bool _hasWon = false;
  Utils::DelayTask pauseTask;
  bool pausePending = false;
};

}  // namespace Vorn::Game::Levels::ZQ::CircleJump
