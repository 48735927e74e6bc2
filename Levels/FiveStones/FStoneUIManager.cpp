/*
 * Leads the player from the start button through the one-time catch tutorial to the running clock.
 * The start button begins the camera change, the first catch phase brings up the tutorial and
 * stops time, and the tutorial button resumes time and starts the clock. From then on ClockTick
 * calls itself through delays until the count reaches zero.
 */
#include "Levels/FiveStones/FStoneUIManager.h"

#include <string>

#include "Levels/FiveStones/FStoneCamManager.h"
#include "Levels/FiveStones/FStoneGameManager.h"
#include "Levels/FiveStones/FStoneJoyStick.h"
#include "Platform/Time/Time.h"
#include "Runtime/Game/Levels/Common/LevelUI.h"
#include "Runtime/Utils/TimerUtils.h"

namespace Vorn::Game::Levels::FStone {

using Common::Show;

void FStoneUIManager::Start() {
  if (auto* button = tapToStart.get()) {
    const int id = button->onClick().AddListener([this] { StartGame(); });
    // The listener captures `this`, so its removal goes into the bag; the button is checked again
    // as it may be gone by then.
    Bag().Add([button = tapToStart, id] {
      if (button) button->onClick().RemoveListener(id);
    });
  }
  if (auto* button = swipeToPlay.get()) {
    const int id = button->onClick().AddListener([this] { SwipeToPlay(); });
    Bag().Add([button = swipeToPlay, id] {
      if (button) button->onClick().RemoveListener(id);
    });
  }
}

void FStoneUIManager::FrameStep() {
  if (joyStick) xValue = joyStick->Horizontal();
}

void FStoneUIManager::StartGame() {
  Show(tapToStartObject, false);
  Show(inGameUI, true);
  if (camManager) camManager->ChangeCamera();
}

void FStoneUIManager::CathBallTutorial() {
  // Only the first throw shows the tutorial.
  if (swipeTut) {
    if (joyStick) joyStick->Reset();
    return;
  }
  Show(timer, true);
  Show(infoText, true);
  swipeTut = true;
  Bag().Add(Utils::TimerUtils::Delay(kTutorialDelay)).OnComplete([this] {
    Show(catchBallText, true);
    Platform::Time::SetTimeScale(0);
    pausedTime = true;
  });
}

void FStoneUIManager::SwipeToPlay() {
  Platform::Time::SetTimeScale(1);
  pausedTime = false;
  Show(catchBallText, false);
  clockStarted = true;
  ShowTime();
  ClockTick();
  Show(infoText, false);
}

void FStoneUIManager::ShowTime() {
  if (timerText) timerText->SetText("0:" + std::to_string(timerCount));
}

void FStoneUIManager::ClockTick() {
  Bag().Add(Utils::TimerUtils::Delay(kClockTick)).OnComplete([this] {
    const bool decided = gameManager && (gameManager->IsWin || gameManager->IsLost);
    // Once the play is decided the count freezes: a win at 12 keeps showing "0:12" while the ticks
    // go on.
    if (!decided) --timerCount;
    ShowTime();
    if (timerCount <= 0) {
      if (timerCount < 0) timerCount = 0;
      ShowTime();
      if (gameManager) gameManager->Loss();
      return;
    }
    ClockTick();
  });
}

void FStoneUIManager::Dispose() {
  // A level left while its tutorial holds the game still must not leave the whole game paused.
  if (pausedTime) {
    // Done only for a pause made by this screen, so another time scale is left alone.
    Platform::Time::SetTimeScale(1);
    pausedTime = false;
  }
  LevelBehaviour::Dispose();
}

}  // namespace Vorn::Game::Levels::FStone
