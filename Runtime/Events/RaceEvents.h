/*
 * Declares payload-free bus keys for the race; a publish that finds no handler is kept for the
 * next subscriber to that key.
 */
#pragma once
// Topics of the race mini-event.
#include "Runtime/Events/Topic.h"

namespace Vorn::Events {

struct RaceEvents {
  RaceEvents() = delete;
  static constexpr Topic<> ON_START{"race_events.on_start"};
  static constexpr Topic<> ON_RACE_START{"race_events.on_race_start"};
  static constexpr Topic<> ON_RACE_CANCELLED{"race_events.on_race_cancelled"};
  static constexpr Topic<> ON_RACE_COMPLETE{"race_events.on_race_complete"};
};

}  // namespace Vorn::Events
