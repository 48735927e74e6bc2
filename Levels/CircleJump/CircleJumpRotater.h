#pragma once
// The sweeping bar: once the game is started it speeds up every frame towards its top speed, and
// its animator's "Speed" sets how fast it sweeps; its body touching a character knocks it down.

#include "Levels/CircleJump/RotationAxis.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"

namespace Vorn::Game::Levels::ZQ::CircleJump {

class CircleJumpGameManager;
class CircleJumpPlayer;
class CircleJumpEnemy;

class CircleJumpRotater : public Platform::Component {
 public:
  RotationAxis axis = RotationAxis::Y;  // not read: the sweep is the animation's
  Platform::Ref<Platform::Animator> animator;
  float maxSpeed = 0;
  float initialSpeed = 10;
  float acceleration = 5;
  Platform::Ref<CircleJumpGameManager> gameManager;
  Platform::Ref<CircleJumpPlayer> player;
  Platform::Ref<CircleJumpEnemy> enemy1;
  Platform::Ref<CircleJumpEnemy> enemy2;
  float currentSpeed = 0;
  bool isReady = false;
  bool isRunning = true;

  void StartAndStop(bool running) { isRunning = running; }

  void Start() override;
  void FrameStep() override;
  void OnContactBegin(const Platform::Collision& collision) override;
};

}  // namespace Vorn::Game::Levels::ZQ::CircleJump
