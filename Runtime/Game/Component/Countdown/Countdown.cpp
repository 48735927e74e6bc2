/*
 * Runs one delay at a time: starting goes through StopCountdown first, so an old delay is disposed
 * before a new one begins.
 */
#include "Runtime/Game/Component/Countdown/Countdown.h"

#include <chrono>

#include "Runtime/Utils/TimerUtils.h"

namespace Vorn::Game::Component::Countdown {

namespace {

Events::TimeSpan FromSeconds(double seconds) {
  return std::chrono::duration_cast<Events::TimeSpan>(std::chrono::duration<double>(seconds));
}

}  // namespace

Countdown::~Countdown() { currentDelayTask.Dispose(); }

void Countdown::StartCountdown(Events::TimeSpan duration) {
  StopCountdown();
  _isPlaying = true;
  const float seconds = std::chrono::duration<float>(duration).count();
  _totalSeconds = seconds < 0 ? 0 : seconds;
  remainingTime.SetValue({_key, duration});
  if (!_isPlaying) return;  // an observer stopped it on the first value
  currentDelayTask = Utils::TimerUtils::Delay(_totalSeconds).OnUpdate(1.0f, [this](float elapsed) {
    // Counts from the full length rather than subtracting steps: 10 s with 3 s elapsed announces 7
    // s.
    if (_isPlaying) remainingTime.SetValue({_key, FromSeconds(static_cast<double>(_totalSeconds - elapsed))});
  });
}

void Countdown::StopCountdown() {
  // Cleared before zero is announced, so observers that check IsPlaying see a stopped countdown.
  _isPlaying = false;
  Utils::DelayTask running = currentDelayTask;
  currentDelayTask = Utils::DelayTask();
  running.Dispose();
  remainingTime.SetValue({_key, Events::TimeSpan::zero()});
}

}  // namespace Vorn::Game::Component::Countdown
