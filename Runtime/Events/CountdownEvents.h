#pragma once
// Topics of the keyed countdowns.
#include <chrono>
#include <cstdint>
#include <ratio>
#include <string>
#include <tuple>

#include "Runtime/Events/Topic.h"

namespace Vorn::Events {

// A span of time in ticks of 100 nanoseconds.
using TimeSpan = std::chrono::duration<std::int64_t, std::ratio<1, 10'000'000>>;

struct CountdownEvents {
  CountdownEvents() = delete;
  static constexpr Topic<std::tuple<std::string, TimeSpan>> ON_ADD{"countdown_events.on_add"};
  // (key, duration)
  static constexpr Topic<std::tuple<std::string, TimeSpan>> START_COUNTDOWN{"countdown_events.start_countdown"};
  // (key, intervals passed, stopped)
  static constexpr Topic<std::tuple<std::string, int, bool>> ON_STOP{"countdown_events.on_stop"};
  // the key
  static constexpr Topic<std::string> STOP_COUNTDOWN{"countdown_events.stop_countdown"};
  static constexpr Topic<> ON_CANCEL{"countdown_events.on_cancel"};
  // (key, remaining time, display text)
  static constexpr Topic<std::tuple<std::string, TimeSpan, std::string>> ON_CHANGE{"countdown_events.on_change"};
};

}  // namespace Vorn::Events
