/*
 * Turns falls into a single result: the bar's contact code leads here through the player's Die,
 * which calls Loss, or directly through CheckOutcome after a rival's Die.
 */
#include "Levels/CircleJump/CircleJumpGameManager.h"

#include "Levels/CircleJump/CircleJumpEnemy.h"
#include "Levels/CircleJump/CircleJumpPlayer.h"
#include "Levels/CircleJump/CircleJumpRotater.h"
#include "Levels/CircleJump/CircleUIManager.h"
#include "Runtime/Events/LevelEvents.h"
#include "Runtime/Game/Levels/Common/LevelEnd.h"

namespace Vorn::Game::Levels::ZQ::CircleJump {

using Events::LevelEvents;

void CircleJumpGameManager::Play() {
  if (rotater) rotater->isReady = true;
}

void CircleJumpGameManager::SecondTutorail(bool show) {
  if (uIManager) uIManager->TapToJump(show);
}

void CircleJumpGameManager::Loss() {
  if (enemy1) enemy1->Win();
  if (enemy2) enemy2->Win();
  // One result a play: a fall in the same contact as the last rival's cannot add a second.
  if (ended) return;
  ended = true;
  Common::PublishLevelEnd(LevelEvents::GameResult::Fail, kShowDelay);
}

void CircleJumpGameManager::CheckOutcome() {
  // Runs after each rival's fall, so the first one returns here; a missing rival also rules out a
  // win.
  if (!enemy1 || !enemy2 || !enemy1->IsDead() || !enemy2->IsDead()) return;
  if (rotater) rotater->isRunning = false;
  if (player) player->Win();
  // Checked last, so after a loss the bar still stops but no second result goes out.
  if (ended) return;
  ended = true;
  Common::PublishLevelEnd(LevelEvents::GameResult::Success, kShowDelay);
}

}  // namespace Vorn::Game::Levels::ZQ::CircleJump
