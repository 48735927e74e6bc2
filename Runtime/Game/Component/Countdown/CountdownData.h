#pragma once
// The saved part of one keyed countdown: when it was started and whether it is running.

#include "Runtime/Data/DateTime.h"

namespace Vorn::Game::Component::Countdown {

struct CountdownData {
  /// Local date and time at which the countdown was started; the smallest date until then.
  Vorn::Data::DateTime firstEnterTime = Vorn::Data::MinDateTime();
  /// True from a start until the countdown stops.
  bool isActive = false;

  bool operator==(const CountdownData&) const = default;
};

}  // namespace Vorn::Game::Component::Countdown
