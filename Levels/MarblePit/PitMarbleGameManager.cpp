/*
 * Drives the match as a loop of turns. Start sends the opponent's first marble; when a throw ends,
 * ThrowEnded flips the turn and SwitchTurn either finishes the level, enables the player's input
 * or sends the next opponent marble. The two throw counts serve both as the index of the next
 * marble and as the test for the end, so they must go up once per throw.
 */
#include "Levels/MarblePit/PitMarbleGameManager.h"

#include <glm/gtc/quaternion.hpp>

#include "Levels/MarblePit/PitMarbleInputManager.h"
#include "Levels/MarblePit/PitMarbleUIManager.h"
#include "Platform/Random/Random.h"
#include "Platform/Scene/SceneObject.h"
#include "Runtime/Events/SoundEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Levels/Common/LevelEnd.h"
#include "Runtime/Utils/TimerUtils.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Levels::MarblePit {

using Events::LevelEvents;
using Events::VornBus;
using Utils::TimerUtils;

void PitMarbleGameManager::Start() { SendEnemyMarble(); }

// Must be called once per throw, as the turn is simply flipped. Only the player's count goes up
// here, because ReleaseEnemyMarble has already counted the opponent's. After the opening throw the
// counts are 1 and 0, and isPlayer turns true.
void PitMarbleGameManager::ThrowEnded(bool isPlyr) {
  if (isPlyr) ++playerThrowCount;
  isPlayer = !isPlayer;
  SwitchTurn();
}

// The index moves on only in ThrowEnded, so until then a further call gives the same marble.
// Callers must accept null.
PitMarbleThrow* PitMarbleGameManager::GetPlayerMarble() {
  if (playerThrowCount < 0 || playerThrowCount >= static_cast<int>(playerMarbles.size())) {
    Utils::VornLogger::LogError("PitMarbleGameManager has no player marble " + std::to_string(playerThrowCount));
    return nullptr;
  }
  if (PitMarbleUIManager* ui = uiManager.get()) ui->DecreaseHealth(true, playerThrowCount);
  return playerMarbles[static_cast<size_t>(playerThrowCount)].get();
}

void PitMarbleGameManager::SetScore(bool isPlayerScored) {
  if (isPlayerScored) {
    ++playerScore;
    VornBus::Publish(Events::SoundEvents::PLAY, Vorn::Game::Component::Sound::WhichSound::InLevelSuccess);
  } else {
    ++enemyScore;
  }
}

void PitMarbleGameManager::SwitchTurn() {
  // Tested before a turn is handed out, so at 3 + 3 = 6 throws no further marble is prepared.
  if (enemyThrowCount + playerThrowCount == 2 * kThrowsEach) {
    Finish();
    return;
  }
  if (isPlayer) {
    PlayerTurn();
    return;
  }
  if (PitMarbleInputManager* input = inputManager.get()) input->SetCanThrow(false);
  if (PitMarbleUIManager* ui = uiManager.get()) ui->OpenTurnPanel(false);
  SendEnemyMarble();
}

void PitMarbleGameManager::PlayerTurn() {
  if (playerThrowCount < static_cast<int>(playerMarbles.size())) {
    if (PitMarbleThrow* marble = playerMarbles[static_cast<size_t>(playerThrowCount)].get()) {
      // The scene builder leaves the player's marbles inactive, so each one appears only when its
      // turn comes.
      marble->sceneObject()->SetActive(true);
    }
  }
  if (PitMarbleInputManager* input = inputManager.get()) input->SetCanThrow(true);
  if (PitMarbleUIManager* ui = uiManager.get()) ui->OpenTurnPanel(true);
}

void PitMarbleGameManager::SendEnemyMarble() {
  if (enemyThrowCount >= static_cast<int>(enemyMarbles.size())) {
    Utils::VornLogger::LogError("PitMarbleGameManager has no opponent marble " + std::to_string(enemyThrowCount));
    return;
  }
  enemyActiveMarble = enemyMarbles[static_cast<size_t>(enemyThrowCount)];
  if (enemyThrowCount < kThrowsEach) {
    if (PitMarbleUIManager* ui = uiManager.get()) ui->DecreaseHealth(false, enemyThrowCount);
  }
  PitMarbleThrow* marble = enemyActiveMarble.get();
  if (!marble) return;
  marble->transform()->SetParent(enemyMarbleHolder.get(), false);
  marble->transform()->SetLocalPosition(glm::vec3(0));
  marble->transform()->SetLocalRotation(glm::quat(1, 0, 0, 0));
  // The waits are nested: the animation is triggered after 0.5 seconds and the marble released
  // after 1 second in all.
  Bag().Add(TimerUtils::Delay(kInHandTime)).OnComplete([this] {
    if (Platform::Animator* animator = enemyAnimator.get()) animator->SetTrigger(throwHashString);
    Bag().Add(TimerUtils::Delay(kInHandTime)).OnComplete([this] { ReleaseEnemyMarble(); });
  });
}

void PitMarbleGameManager::ReleaseEnemyMarble() {
  PitMarbleThrow* marble = enemyActiveMarble.get();
  if (!marble) return;
  // Taken out of the hand before the flight starts, so that the hand's own movement no longer
  // carries the marble.
  marble->transform()->SetParent(enemyMarbleHolderBase.get(), true);
  marble->GetMarble(marble->transform()->position());
  const float power = static_cast<float>(Platform::Random::Range(3, 5));
  const int side = Platform::Random::Range(-1, 1);
  marble->Throw(power, kEnemyThrowX, side);
  ++enemyThrowCount;
}

void PitMarbleGameManager::Finish() {
  // One end per play, however the last throws are reported.
  if (finished) return;
  // Set before the delay starts, so a second call during the wait can't schedule another end.
  finished = true;
  Bag().Add(TimerUtils::Delay(kEndDelay)).OnComplete([this] {
    if (Platform::SceneObject* object = confetti.get()) object->SetActive(true);
    // The scores are read when the delay has run out, so a marble scored during that second still
    // counts. A draw such as 2 to 2 is a Success.
    Common::PublishLevelEnd(playerScore < enemyScore ? LevelEvents::GameResult::Fail : LevelEvents::GameResult::Success,
                            kShowDelay);
  });
}

}  // namespace Vorn::Game::Levels::MarblePit
