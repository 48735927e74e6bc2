#include "Levels/Basketball/ZQ_GameManager.h"

#include "Levels/Basketball/ZQ_HoopCanvas.h"
#include "Levels/Basketball/ZQ_UIManager.h"
#include "Platform/Time/Time.h"
#include "Runtime/Events/LevelEvents.h"
#include "Runtime/Game/Levels/Common/LevelEnd.h"
#include "Runtime/Utils/VibrationUtils.h"

namespace Vorn::Game::Levels::ZQ::Basketball {

using Events::LevelEvents;
using Utils::VibrationUtils;

namespace {
// Frames step in fractions of a second that do not add up exactly; a wait ends on the frame that
// reaches its end within this much.
constexpr double kClockSlack = 1e-6;
}  // namespace

void ZQ_GameManager::Start() {
  _currentTime = totalTime;
  if (hoopCanvas) {
    hoopCanvas->SetScoreText(0, targetScore);
    hoopCanvas->SetTimerText(_currentTime);
  }
  if (!_timerOn) {
    clockPhase = ClockPhase::Tutorial;
    if (hoopCanvas) hoopCanvas->SetTimerText(_currentTime);
    clockWaitUntil = Platform::Time::realtimeSinceStartup() + kTutorialSeconds;
    // The routine belongs to this object and ends with the level scene.
    Bag().Add(Platform::Tweening::Routine::Start(this, [this] { return ClockStep(); }));
  }
}

void ZQ_GameManager::OnAppPause(bool paused) {
  const double now = Platform::Time::realtimeSinceStartup();
  if (paused && !inBackground) {
    inBackground = true;
    backgroundSince = now;
  } else if (!paused && inBackground) {
    inBackground = false;
    clockWaitUntil += now - backgroundSince;  // the wait under way resumes where it stood
  }
}

bool ZQ_GameManager::ClockStep() {
  if (inBackground) return false;
  const double now = Platform::Time::realtimeSinceStartup();
  if (now + kClockSlack < clockWaitUntil) return false;
  if (clockPhase == ClockPhase::Tutorial) {
    if (uiManager) uiManager->TutorialObjectActivate(false);
    clockPhase = ClockPhase::Counting;
  }
  if (_currentTime <= 0) {
    if (!_isWin && !_isLost) Fail();
    return true;
  }
  // A won level's clock stands still.
  if (!_isWin) --_currentTime;
  if (hoopCanvas) hoopCanvas->SetTimerText(_currentTime);
  // Whole seconds from the end of the last wait, so frame steps do not add up into drift.
  clockWaitUntil += 1.0;
  return false;
}

void ZQ_GameManager::SetScore() {
  ++_currentScore;
  if (hoopCanvas) hoopCanvas->SetScoreText(_currentScore, targetScore);
  if (scoreParticle) scoreParticle->Play();
  if (_currentScore >= targetScore) {
    _isWin = true;
    VibrationUtils::Vibrate(VibrationUtils::VibrationType::Success);
    Common::PublishLevelEnd(LevelEvents::GameResult::Success, kSuccessShowDelay);
  }
}

void ZQ_GameManager::Fail() {
  if (_currentTime < 0) {
    _currentTime = 0;
    if (hoopCanvas) hoopCanvas->SetTimerText(_currentTime);
  }
  _isLost = true;
  VibrationUtils::Vibrate(VibrationUtils::VibrationType::Fail);
  Common::PublishLevelEnd(LevelEvents::GameResult::Fail, kFailShowDelay);
}

}  // namespace Vorn::Game::Levels::ZQ::Basketball
