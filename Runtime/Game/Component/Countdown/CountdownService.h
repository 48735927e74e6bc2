#pragma once
// The keyed countdowns of the game and the sums behind a refill timer: how much of an interval is
// left and how many whole intervals have passed since a saved start time (wall clock).

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "Runtime/Data/DateTime.h"
#include "Runtime/Events/CountdownEvents.h"
#include "Runtime/Game/Component/Countdown/Countdown.h"

namespace Vorn::Game::Component::Countdown {

class CountdownService {
 public:
  /// The runtime countdowns by key.
  std::map<std::string, std::unique_ptr<Countdown>> countdowns;

  /// The countdown of `key`, or null when it was never added.
  Countdown* Find(const std::string& key) const;

  /// (remaining time of the current interval, whole intervals passed) since `firstEnterTime`; the
  /// remaining time is never below zero. A duration of zero or less has no intervals and nothing left.
  static std::pair<Events::TimeSpan, int> CalculateRemaningTimeAndIntervalCount(Data::DateTime firstEnterTime,
                                                                              Events::TimeSpan totalDuration);
  /// `totalDuration` less the time since `firstEnterTime`, not below zero.
  static Events::TimeSpan CalculateRemainingTime(Data::DateTime firstEnterTime, Events::TimeSpan totalDuration);
  /// Whole `intervalDuration`s passed since `firstEnterTime`.
  static int CalculateIntervalCount(Data::DateTime firstEnterTime, Events::TimeSpan intervalDuration);
  /// `currentAmount` raised by `amountPerInterval` for each whole interval passed since
  /// `firstEnterTime`, capped at `maxAmount` (an amount already above the cap stays as it is).
  static int CalculateGainedAmount(Data::DateTime firstEnterTime, Events::TimeSpan intervalDuration,
                                   int amountPerInterval, int currentAmount, int maxAmount);

  /// Time since `firstEnterTime`, never below zero (a clock set back makes a start lie ahead).
  static Events::TimeSpan Elapsed(Data::DateTime firstEnterTime);
  /// The wall clock now, as the saved start times hold it.
  static Data::DateTime Now();
};

}  // namespace Vorn::Game::Component::Countdown
