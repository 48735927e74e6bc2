/*
 * Turns the level's bus messages into the clock, the fill bar and the visible panels. The handlers
 * only set flags, targets and panels, while FrameStep does the counting and the easing. When time
 * runs out it publishes DALGONA_FAIL, which returns here through OnLevelEnded to clear the panels.
 */
#include "Levels/Dalgona/DalgonaLevelCountdownTimer.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Levels/Dalgona/DalgonaLevelEvents.h"
#include "Platform/Time/Time.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Levels/Common/LevelUI.h"
#include "Runtime/Utils/BubbleWrap.h"

namespace Vorn::Game::Levels::DalgonaChallange {

using Common::Show;

using Events::VornBus;

void DalgonaLevelCountdownTimer::Start() {
  using T = DalgonaLevelCountdownTimer;
  Bag().Subscribe(DalgonaLevelEvents::SET_COUNTDOWN, this, &T::SetCountdownTimer);
  Bag().Subscribe(DalgonaLevelEvents::CAMERA_START_ANIM_END, this, &T::OnStartAnimationFinished);
  Bag().Subscribe(DalgonaLevelEvents::CAMERA_START_ANIM_PLAY, this, &T::OnStartAnimationPlay);
  Bag().Subscribe(DalgonaLevelEvents::SET_PHASE2, this, &T::OnSetPhase2);
  Bag().Subscribe(DalgonaLevelEvents::DALGONA_FAIL, this, &T::OnLevelEnded);
  Bag().Subscribe(DalgonaLevelEvents::DALGONA_SUCCESS, this, &T::OnLevelEnded);
  Bag().Subscribe(DalgonaLevelEvents::ON_WARNING_AREA, this, &T::OnWarning);
  Bag().Subscribe(DalgonaLevelEvents::SET_FILLED_BAR, this, &T::SetFillbar);
  _timeRemaining = countdownDuration;
  // The full time is shown, but the clock stands until SET_COUNTDOWN brings true.
  _isCountingDown = false;
  UpdateTimerText();
}

void DalgonaLevelCountdownTimer::OnDestroyed() {
  ::BubbleWrap::Execute([this] { Dispose(); });
}

// The fail comes one frame after the time is used up: 0.01 seconds left and a frame of 0.02 give
// -0.01 and show 0:00, and the next frame publishes. The early return also holds the fill bar
// still while the clock is stopped.
void DalgonaLevelCountdownTimer::FrameStep() {
  if (!_isCountingDown) return;
  if (_timeRemaining > 0) {
    _timeRemaining -= Platform::Time::deltaTime();
    UpdateTimerText();
  } else {
    _timeRemaining = 0;
    // Cleared before publishing, so one run of the clock reports a single fail.
    _isCountingDown = false;
    UpdateTimerText();
    VornBus::Publish(DalgonaLevelEvents::DALGONA_FAIL);
  }
  // Closes part of the gap each frame: at 0.02 seconds that is 6 percent, so a jump from 0 to 0.5
  // first shows 0.03. The clamp keeps a long frame from overshooting the target.
  _fillBarFakeAmount += (_fillBarAmount - _fillBarFakeAmount) * std::clamp(Platform::Time::deltaTime() * 3, 0.0f, 1.0f);
  if (percentText) {
    percentText->SetText(fmt::format("%{}", static_cast<int>(std::floor(_fillBarFakeAmount * 100))));
  }
  if (amountSlider) amountSlider->SetValue(_fillBarFakeAmount);
}

void DalgonaLevelCountdownTimer::UpdateTimerText() {
  // The last frame's subtraction can take the time below zero; the clock shows no less than 0:00.
  const float time = std::max(_timeRemaining, 0.0f);
  const int m = static_cast<int>(std::floor(time / 60.0f));
  const int s = static_cast<int>(std::floor(std::fmod(time, 60.0f)));
  if (!countdownText) return;
  countdownText->SetText(s > 9 ? fmt::format("{}:{}", m, s) : fmt::format("{}:0{}", m, s));
  // The seconds part alone is not enough: at 65 seconds it is 5, yet the clock reads 1:05 and
  // keeps the default colour.
  countdownText->SetColor(s < 10 && time < 10 ? warningColor : defaultColor);
}

void DalgonaLevelCountdownTimer::OnStartAnimationFinished() {
  Show(camAnimationPanel, false);
  Show(timerPanel, true);
}

void DalgonaLevelCountdownTimer::OnStartAnimationPlay() {
  Show(camAnimationPanel, true);
  Show(tutorial1, false);
  Show(tutorial3, true);
}

void DalgonaLevelCountdownTimer::OnSetPhase2() {
  Show(timerPanel, false);
  Show(phase2Panel, true);
  Show(tutorial4, true);
}

// Serves both ends. With the flag cleared, the clock cannot add a fail after a success unless
// SET_COUNTDOWN starts it again.
void DalgonaLevelCountdownTimer::OnLevelEnded() {
  _isCountingDown = false;
  for (auto* panel : {&timerPanel, &phase2Panel, &tutorial4, &tutorial1, &tutorial2, &tutorial3}) Show(*panel, false);
}

void DalgonaLevelCountdownTimer::OnWarning(bool on) { Show(warningPanel, on); }

// The first call only stores the target; the drag hint goes and the slider appears from the second
// call on.
void DalgonaLevelCountdownTimer::SetFillbar(float amount) {
  if (!_hitSecond) {
    _hitSecond = true;
  } else {
    Show(tutorial2, false);
    if (amountSlider) amountSlider->sceneObject()->SetActive(true);
  }
  _fillBarAmount = amount;
}

// Refills the clock without starting it, and leaves the fill bar and _hitSecond as they are.
void DalgonaLevelCountdownTimer::ResetTimer() {
  _isCountingDown = false;
  _timeRemaining = countdownDuration;
  UpdateTimerText();
}

}  // namespace Vorn::Game::Levels::DalgonaChallange
