/*
 * Joins the camera's start action to the release of the marbles and turns the first Win or Loss
 * into the level's end message.
 */
#include "Levels/FiveStones/FStoneGameManager.h"

#include "Levels/FiveStones/FStoneCamManager.h"
#include "Levels/FiveStones/FStoneGameLogic.h"
#include "Runtime/Events/LevelEvents.h"
#include "Runtime/Game/Levels/Common/LevelEnd.h"
#include "Runtime/Utils/TimerUtils.h"

namespace Vorn::Game::Levels::FStone {

using Events::LevelEvents;

void FStoneGameManager::Start() {
  if (!camManager) return;
  camManager->startAction = [this] {
    if (gameLogic) gameLogic->ReleaseMarbles();
  };
}

void FStoneGameManager::Win() { End(true); }

void FStoneGameManager::Loss() { End(false); }

void FStoneGameManager::StartGame() {
  if (gameLogic) gameLogic->ReleaseMarbles();
}

void FStoneGameManager::End(bool success) {
  // The first result stands: a landing or a run-out clock after a win changes nothing.
  if (IsWin || IsLost) return;
  (success ? IsWin : IsLost) = true;
  // The flags are already set during this delay, so the screen's clock stops counting at once.
  Bag().Add(Utils::TimerUtils::Delay(kEndDelay)).OnComplete([success] {
    Common::PublishLevelEnd(success ? LevelEvents::GameResult::Success : LevelEvents::GameResult::Fail, 0.0f);
  });
}

}  // namespace Vorn::Game::Levels::FStone
