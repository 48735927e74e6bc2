/*
 * Opens throwing at the start, then decides the end from two counts: its own score and the input
 * manager's number of throws. EndCheck is reached from each scored target and after the last rock,
 * and gameFinished lets only one of those calls schedule the result.
 */
#include "Levels/RockBowling/RockBowlingGameManager.h"

#include "Levels/RockBowling/RockBowlingInputManager.h"
#include "Runtime/Game/Levels/Common/LevelEnd.h"
#include "Runtime/Utils/TimerUtils.h"

namespace Vorn::Game::Levels::RockBowling {

using Events::LevelEvents;

void RockBowlingGameManager::Start() {
  if (RockBowlingInputManager* input = inputManager.get()) input->SetCanThrow(true);
}

void RockBowlingGameManager::GetScore() {
  ++score;
  EndCheck();
}

void RockBowlingGameManager::EndCheck() {
  if (gameFinished) return;
  RockBowlingInputManager* input = inputManager.get();
  const int thrown = input ? input->ThrowCounter() : 0;
  if (score < kTargets && thrown < kRocks) return;
  gameFinished = true;
  Bag().Add(Utils::TimerUtils::Delay(kEndDelay)).OnComplete([this] {
    // Judged after the delay, so a target that falls during that second still counts.
    const bool won = score == kTargets;
    if (won) {
      if (Platform::SceneObject* object = confetti.get()) object->SetActive(true);
    }
    Common::PublishLevelEnd(won ? LevelEvents::GameResult::Success : LevelEvents::GameResult::Fail, kShowDelay);
  });
}

}  // namespace Vorn::Game::Levels::RockBowling
