/*
 * Turns each finished swipe into a throw of the next marble and paces the turns by timers.
 * FrameStep takes the swipe's two heights, Throw converts them to power, and throwCounter picks
 * both the marble and its side.
 */
#include "Levels/MarbleWall/WallMarbleInputManager.h"

#include <algorithm>

#include "Levels/MarbleWall/WallMarbleGameManager.h"
#include "Levels/MarbleWall/WallMarbleUIManager.h"
#include "Levels/Throwing/SwipePower.h"
#include "Runtime/Events/SoundEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Utils/TimerUtils.h"

namespace Vorn::Game::Levels::MarbleWall {

using Throwing::SwipePower;

void WallMarbleInputManager::FrameStep() {
  if (throwCounter >= kThrows || !swipe.Released()) return;
  inputStartZ = swipe.PressPoint().y;
  inputEndZ = swipe.ReleasePoint().y;
  Throw();
}

void WallMarbleInputManager::Throw() {
  Events::VornBus::Publish(Events::SoundEvents::PLAY, Vorn::Game::Component::Sound::WhichSound::BasketShoot);
  // Stays locked until the next marble is in hand; after the third throw it is not unlocked again.
  SetCanThrow(false);
  WallMarbleUIManager* ui = uiManager.get();
  if (ui) ui->CloseTutorial();
  rawPower = inputEndZ - inputStartZ;
  // Must precede the next line, which overwrites the raw swipe length used here.
  fixedRawPower = SwipePower::ReducedExcess(rawPower);
  rawPower = SwipePower::Counted(rawPower);
  // With the defaults, a counted swipe of 400 gives 8; 100 gives 2, raised to 3; 600 gives 12, cut
  // to 10.1.
  throwPower = std::clamp(throwMult * rawPower, min, max);

  WallMarbleGameManager* manager = gameManager.get();
  if (manager && throwCounter < static_cast<int>(manager->marbles.size())) {
    if (WallMarbleThrow* marble = manager->marbles[static_cast<size_t>(throwCounter)].get()) {
      // Counters 0, 1 and 2 give sides -1, 0 and 1.
      marble->Throw(throwPower, 0, static_cast<float>(throwCounter - 1));
    }
  }
  if (ui) ui->UseMarble();
  ++throwCounter;

  if (throwCounter < kThrows) {
    Bag().Add(Utils::TimerUtils::Delay(kNextMarbleDelay)).OnComplete([this] {
      // throwCounter has already moved on, so this fetches the next marble.
      if (WallMarbleGameManager* m = gameManager.get()) m->GetMarble(throwCounter);
      SetCanThrow(true);
    });
    return;
  }
  if (ui) {
    ui->SetHealthPanel(false);
    ui->SetInfo(false);
  }
  Bag().Add(Utils::TimerUtils::Delay(kResultDelay)).OnComplete([this] {
    if (WallMarbleGameManager* m = gameManager.get()) m->Result();
  });
}

}  // namespace Vorn::Game::Levels::MarbleWall
