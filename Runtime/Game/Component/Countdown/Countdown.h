#pragma once
// One running countdown: counts a duration down in one-second steps of game time and announces
// (key, remaining time) through RemainingTime.

#include <string>
#include <utility>

#include "Runtime/Events/CountdownEvents.h"
#include "Runtime/Game/Component/Countdown/ObservableValue.h"
#include "Runtime/Utils/DelayTask.h"

namespace Vorn::Game::Component::Countdown {

using KeyedTime = std::pair<std::string, Events::TimeSpan>;

class Countdown {
 public:
  Countdown() = default;
  Countdown(const Countdown&) = delete;
  Countdown& operator=(const Countdown&) = delete;
  ~Countdown();

  /// (key, remaining time): the current value at subscription, then every change.
  ObservableValue<KeyedTime>& RemainingTime() { return remainingTime; }
  const std::string& Key() const { return _key; }
  void SetKey(std::string key) { _key = std::move(key); }
  bool IsPlaying() const { return _isPlaying; }

  /// Stops any run, then counts `duration` down, announcing the remaining time every second.
  void StartCountdown(Events::TimeSpan duration);
  /// Ends the run and announces (key, zero).
  void StopCountdown();

 private:
  ObservableValue<KeyedTime> remainingTime{KeyedTime{std::string(), Events::TimeSpan::zero()}};
  Utils::DelayTask currentDelayTask;
  std::string _key;
  float _totalSeconds = 0;
  bool _isPlaying = false;
};

}  // namespace Vorn::Game::Component::Countdown
