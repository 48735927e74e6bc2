/*
 * Drives the hints, the people counter and the clock from level events, which OnCreated binds to
 * the handlers. The clock runs in FrameStep only while SET_COUNTDOWN has switched it on. When the
 * time is used up, control turns round: this class publishes LEVEL_END_FAIL itself and clears the
 * counter and the opening hints from the screen.
 */
#include "Levels/Carousel/CarouselUIController.h"

#include <cmath>

#include "Levels/Carousel/CarouselLevelController.h"
#include "Levels/Carousel/CarouselLevelEvents.h"
#include "Platform/Time/Time.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Levels/Common/LevelUI.h"
#include "Runtime/Utils/BubbleWrap.h"
#include "Runtime/Utils/TimerUtils.h"

namespace Vorn::Game::Levels::Carousel {

using Common::Show;

using Events::VornBus;

std::string CarouselClockText(float timeRemaining) {
  // Fractions are dropped, so 65.4 gives 1 and 5, shown as "1:05", and 59.9 gives "0:59". The time
  // must not be negative; UpdateTimerDisplay clamps it before calling.
  const int m = static_cast<int>(std::floor(timeRemaining / 60.0f));
  const int s = static_cast<int>(std::floor(std::fmod(timeRemaining, 60.0f)));
  return std::to_string(m) + (s > 9 ? ":" : ":0") + std::to_string(s);
}

void CarouselUIController::OnCreated() {
  Bag().Subscribe(CarouselLevelEvents::COUNTER_SET, this, &CarouselUIController::CounterSetDisplay);
  Bag().Subscribe(CarouselLevelEvents::COUNTER_UPDATE, this, &CarouselUIController::UpdatePlayerCounter);
  Bag().Subscribe(CarouselLevelEvents::SET_COUNTDOWN, this, &CarouselUIController::SetCountdownTimer);
  Bag().Subscribe(CarouselLevelEvents::LEVEL_START, this, &CarouselUIController::CloseStartTutorial);
  Bag().Subscribe(CarouselLevelEvents::LEVEL_RUN_TO_EXIT, this, &CarouselUIController::RunToExitTutorialSet);
  Show(timerHolder, false);
  // The text is filled in while the clock is hidden, so the full duration is already there when
  // SetCountdownTimer reveals it.
  _timeRemaining = countdownDuration;
  UpdateTimerDisplay();
}

void CarouselUIController::CounterSetDisplay(int target) {
  Show(swerveToCutTutorailObj, true);
  if (auto* text = collectedAmountText.get()) {
    text->SetText("0/" + std::to_string(target));
    text->SetColor(counterTextSetRed);
  }
  Show(collectedAmountTextHolder, true);
  delayTask = Utils::TimerUtils::Delay(kTutorialSeconds).OnComplete([this] {
    Show(findCorrectAmountPeopleTutorialObj, false);
    Show(startTutorialTextObj, false);
    Show(swerveToCutTutorailObj, false);
  });
}

void CarouselUIController::UpdatePlayerCounter() {
  ++_playerCollectCounter;
  const CarouselLevelController* level = CarouselLevelController::Instance();
  // Without a level instance the counter is still drawn, with 0 as its target.
  const int target = level ? level->selectedCharGetAmount : 0;
  if (auto* text = collectedAmountText.get()) {
    text->SetText(std::to_string(_playerCollectCounter) + "/" + std::to_string(target));
    text->SetColor(_playerCollectCounter == target ? counterTextSetRed : counterTextSetGreen);
  }
}

// Passing false only pauses: the clock stays on screen with its remaining time, and a later true
// goes on from there. ResetTimer is what hides and refills it.
void CarouselUIController::SetCountdownTimer(bool running) {
  if (running) Show(timerHolder, true);
  _isCountingDown = running;
}

void CarouselUIController::CloseStartTutorial() { Show(startTutorialTextObj, false); }

void CarouselUIController::RunToExitTutorialSet() { Show(runtoExitTutorial, true); }

void CarouselUIController::ResetTimer() {
  _isCountingDown = false;
  Show(timerHolder, false);
  _timeRemaining = countdownDuration;
  UpdateTimerDisplay();
}

void CarouselUIController::FrameStep() {
  if (!_isCountingDown) return;
  // Running out takes two steps. With 0.010 s left and a 0.016 s frame, the time becomes -0.006,
  // "0:00" is drawn and the step returns; the next step finds no time left, stops the clock and
  // ends the play.
  if (_timeRemaining > 0.0f) {
    _timeRemaining -= Platform::Time::deltaTime();
    UpdateTimerDisplay();
    return;
  }
  _timeRemaining = 0.0f;
  _isCountingDown = false;
  UpdateTimerDisplay();
  OnCountdownFinished();
}

void CarouselUIController::UpdateTimerDisplay() {
  auto* text = countdownText.get();
  if (!text) return;
  // A frame can take the clock just below zero before it is stopped; it never shows "-1:59".
  const float shown = _timeRemaining > 0.0f ? _timeRemaining : 0.0f;
  text->SetText(CarouselClockText(shown));
  const int s = static_cast<int>(std::floor(std::fmod(shown, 60.0f)));
  // The whole remaining time decides, not just the seconds digit: 65 s has a 5 there but keeps the
  // default colour, 10.0 s does too, and 9.9 s is the first of these to warn.
  text->SetColor(s < 10 && shown < 10.0f ? warningColor : defaultColor);
}

void CarouselUIController::OnCountdownFinished() {
  if (_isEnd) return;
  // Set before publishing, so a handler that leads back here finds the flag up and the loss goes
  // out once.
  _isEnd = true;
  VornBus::Publish(CarouselLevelEvents::LEVEL_END_FAIL);
  Show(collectedAmountTextHolder, false);
  Show(startTutorialTextObj, false);
  Show(swerveToCutTutorailObj, false);
  Show(findCorrectAmountPeopleTutorialObj, false);
}

void CarouselUIController::Dispose() {
  BubbleWrap::Execute([this] { LevelBehaviour::Dispose(); });
  // The delayed hint callback holds `this`, so the task must not outlive the controller.
  if (delayTask) delayTask.Dispose();
}

}  // namespace Vorn::Game::Levels::Carousel
