/*
 * Raises the bar's speed frame by frame, hands it to the animator, and turns contacts into falls
 * by comparing the touched object with each character's.
 */
#include "Levels/CircleJump/CircleJumpRotater.h"

#include <algorithm>

#include "Levels/CircleJump/CircleJumpEnemy.h"
#include "Levels/CircleJump/CircleJumpGameManager.h"
#include "Levels/CircleJump/CircleJumpPlayer.h"
#include "Platform/Physics/Collision.h"
#include "Platform/Time/Time.h"

namespace Vorn::Game::Levels::ZQ::CircleJump {

void CircleJumpRotater::Start() { currentSpeed = initialSpeed; }

void CircleJumpRotater::FrameStep() {
  if (!isReady) return;
  if (isRunning) {
    // With speeds 10 to 20 and acceleration 5, the cap is reached after 2 seconds.
    currentSpeed = std::min(currentSpeed + acceleration * Platform::Time::deltaTime(), maxSpeed);
  } else {
    currentSpeed = 0;
  }
  if (animator) animator->SetFloat("Speed", currentSpeed);
}

void CircleJumpRotater::OnContactBegin(const Platform::Collision& collision) {
  Platform::SceneObject* other = collision.sceneObject();
  if (!other) return;
  if (player && other == player->sceneObject()) {
    player->Die();
    // The speed drops to 0 at the next FrameStep, not here.
    isRunning = false;
  }
  if (enemy1 && other == enemy1->sceneObject()) {
    // Die comes first because CheckOutcome reads IsDead of both rivals.
    enemy1->Die();
    if (gameManager) gameManager->CheckOutcome();
  }
  if (enemy2 && other == enemy2->sceneObject()) {
    enemy2->Die();
    if (gameManager) gameManager->CheckOutcome();
  }
}

}  // namespace Vorn::Game::Levels::ZQ::CircleJump
