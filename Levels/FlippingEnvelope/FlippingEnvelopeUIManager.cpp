/*
 * Runs the clock and the hearts, the two ways to lose. Once StartTimer has set the flag, FrameStep
 * counts down and hands over to TimeUp at zero; LoseHeart either ends the level or schedules the
 * next try. Delayed calls and the pulse go into the bag, which is disposed with the manager
 * because their callbacks use its members.
 */
#include "Levels/FlippingEnvelope/FlippingEnvelopeUIManager.h"

#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "Levels/FlippingEnvelope/AimController.h"
#include "Levels/FlippingEnvelope/AimMoveController.h"
#include "Levels/FlippingEnvelope/FlippingEnvelopeGameManager.h"
#include "Platform/Time/Time.h"
#include "Platform/Tween/Tweens.h"
#include "Runtime/Game/Levels/Common/LevelEnd.h"
#include "Runtime/Utils/TimerUtils.h"
#include "Runtime/Utils/VibrationUtils.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Levels::FlippingEnvelope {

namespace T = Platform::Tweening;
using Events::LevelEvents;
using Utils::TimerUtils;
using Utils::VibrationUtils;

std::string FlippingEnvelopeUIManager::FormatTime(float t) {
  // FrameStep shows the time after subtracting, so the last value can be just below zero. Parts of
  // a second are dropped: 75.5 reads "01:15".
  t = std::max(0.0f, t);
  const int minutes = static_cast<int>(std::floor(t / 60));
  const int seconds = static_cast<int>(std::floor(std::fmod(t, 60.0f)));
  return fmt::format("{:02}:{:02}", minutes, seconds);
}

void FlippingEnvelopeUIManager::OnDestroyed() { bag.Dispose(); }

void FlippingEnvelopeUIManager::FrameStep() {
  auto* game = FlippingEnvelopeGameManager::instance();
  // While the player may not act the clock only pauses; the running flag stays set, so it goes on
  // by itself afterwards.
  if (!game || !game->CanIPlay() || !_timerIsRunning) return;
  if (timeRemaining > 0) {
    timeRemaining -= Platform::Time::deltaTime();
    DisplayTime(timeRemaining);
    // The flag lets the pulse start only once, though this condition holds on every later frame.
    if (timeRemaining < kLastSeconds && !_lastTime) {
      _lastTime = true;
      VibrationUtils::Vibrate(VibrationUtils::VibrationType::Light);
      if (Platform::UI::Text* text = timerText.get()) {
        _tenSecondAnim = bag.Add(T::Tweens::To<glm::vec4>(
                                     Platform::Ref<Platform::Object>(text), [text] { return text->color(); },
                                     [text](const glm::vec4& c) { text->SetColor(c); }, glm::vec4(1, 0, 0, 1),
                                     kPulseSeconds)
                                     .SetLoops(-1, T::LoopType::Yoyo));
      }
    }
  } else {
    timeRemaining = 0;
    _timerIsRunning = false;
    game->SetCanIPlay(false);
    TimeUp();
  }
}

void FlippingEnvelopeUIManager::DisplayTime(float t) {
  if (Platform::UI::Text* text = timerText.get()) text->SetText(FormatTime(t));
}

void FlippingEnvelopeUIManager::TimeUp() {
  VibrationUtils::Vibrate(VibrationUtils::VibrationType::Medium);
  if (AimMoveController* sweep = aimMoveController.get()) {
    sweep->KillTween(true);
    sweep->KillTween(false);
  }
  Common::PublishLevelEnd(LevelEvents::GameResult::Fail, kFailShowDelay);
  // The pulse goes on for a second after time runs out, ending before the 3 s delay of the fail
  // screen.
  bag.Add(TimerUtils::Delay(kPulseKillDelay)).OnComplete([this] { _tenSecondAnim.Kill(); });
}

void FlippingEnvelopeUIManager::LoseHeart() {
  VibrationUtils::Vibrate(VibrationUtils::VibrationType::Light);
  // Lowered first, so the new health is also the index of the heart to break: from 3 to 2 breaks
  // the last one.
  --_health;
  if (_health >= 0 && _health < static_cast<int>(heartList.size()) && heartList[_health]) {
    Platform::Transform* heart = heartList[_health]->transform();
    for (int i = 0; i < heart->childCount() && i < 3; ++i) heart->GetChild(i)->sceneObject()->SetActive(i != 0);
  } else {
    Utils::VornLogger::LogError("FlippingEnvelopeUIManager: no heart " + std::to_string(_health));
  }
  if (_health <= 0) {
    Common::PublishLevelEnd(LevelEvents::GameResult::Fail, kFailShowDelay);
    return;
  }
  bag.Add(TimerUtils::Delay(kNextTryDelay)).OnComplete([this] {
    if (AimController* aim = aimController.get()) aim->NextTry();
  });
}

}  // namespace Vorn::Game::Levels::FlippingEnvelope
