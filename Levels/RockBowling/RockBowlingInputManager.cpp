/*
 * Turns a finished swipe into one throw and paces the rocks. FrameStep takes the swipe's two
 * points, Throw converts them to side and power and launches the current rock, and a timer then
 * brings either NextRock or the manager's EndCheck. throwCounter is both the number of rocks
 * thrown and the index of the next one.
 */
#include "Levels/RockBowling/RockBowlingInputManager.h"

#include <algorithm>

#include "Levels/RockBowling/RockBowlingGameManager.h"
#include "Levels/RockBowling/RockBowlingUIManager.h"
#include "Levels/Throwing/SwipePower.h"
#include "Platform/Scene/SceneObject.h"
#include "Runtime/Events/SoundEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Utils/TimerUtils.h"

namespace Vorn::Game::Levels::RockBowling {

using Throwing::SwipePower;

void RockBowlingInputManager::FrameStep() {
  RockBowlingGameManager* manager = gameManager.get();
  // Once the game has finished, the swipe is no longer even asked for a release.
  if ((manager && manager->gameFinished) || !swipe.Released()) return;
  inputStart = glm::vec3(swipe.PressPoint(), 0);
  inputEnd = glm::vec3(swipe.ReleasePoint(), 0);
  Throw();
}

void RockBowlingInputManager::Throw() {
  if (throwCounter >= static_cast<int>(rocks.size())) return;
  Events::VornBus::Publish(Events::SoundEvents::PLAY, Vorn::Game::Component::Sound::WhichSound::ThrowBall);
  if (Platform::Animator* hand = handAnim.get()) hand->CrossFade(throwAnimHash, kHandFade);
  RockBowlingUIManager* ui = uiManager.get();
  if (ui) ui->CloseTutorial();

  rawPower = glm::vec3(inputEnd.x - inputStart.x, 0, inputEnd.y - inputStart.y);
  // Must come before the next line, which overwrites the raw value this one reads.
  fixedRawPowerZ = SwipePower::ReducedExcess(rawPower.z);
  rawPower.z = SwipePower::Counted(rawPower.z);
  // With the default limits, a counted swipe of 300 gives 0.02 * 300 = 6, while 100 gives 2 and is
  // raised to 3, and 600 gives 12 and is cut to 9.5.
  throwPower = glm::vec3(SwipePower::Side(rawPower.x, throwMultX), 0, std::clamp(throwMult * rawPower.z, min, max));
  // Stays locked until NextRock, so no swipe can throw a rock that is still hidden.
  SetCanThrow(false);

  if (RockBowlingThrow* rock = rocks[static_cast<size_t>(throwCounter)].get()) {
    rock->Throw(throwPower.x, throwPower.y, throwPower.z);
  }
  ++throwCounter;
  if (ui) ui->DecreaseHealth();

  if (throwCounter < RockBowlingGameManager::kRocks) {
    Bag().Add(Utils::TimerUtils::Delay(kNextRockDelay)).OnComplete([this] { NextRock(); });
  } else {
    Bag().Add(Utils::TimerUtils::Delay(kLastRockDelay)).OnComplete([this] {
      if (RockBowlingGameManager* manager = gameManager.get()) manager->EndCheck();
    });
  }
}

void RockBowlingInputManager::NextRock() {
  // The counter has already moved on, so it points at the rock to show.
  if (throwCounter < static_cast<int>(rocks.size())) {
    if (RockBowlingThrow* rock = rocks[static_cast<size_t>(throwCounter)].get()) rock->sceneObject()->SetActive(true);
  }
  SetCanThrow(true);
}

}  // namespace Vorn::Game::Levels::RockBowling
