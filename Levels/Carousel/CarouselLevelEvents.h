#pragma once
// The carousel level's own bus topics. None of them is used outside the level.

#include "Runtime/Events/Topic.h"

namespace Vorn::Game::Levels::Carousel {

struct CarouselLevelEvents {
  CarouselLevelEvents() = delete;

  /// The clock shown and running (true) or stopped (false).
  static constexpr Events::Topic<bool> SET_COUNTDOWN{"carousel_level.set_countdown_timer"};
  /// Kept for the clock's end; nothing publishes or handles it.
  static constexpr Events::Topic<> COUNTDOWN_END{"carousel_level.countdown_ended"};
  /// The target number of people to collect.
  static constexpr Events::Topic<int> COUNTER_SET{"carousel_level.get_counter_set"};
  /// The player collected one more person.
  static constexpr Events::Topic<> COUNTER_UPDATE{"carousel_level.update_char_get_counter"};
  /// The intro is over: colours are dealt and steering starts.
  static constexpr Events::Topic<> LEVEL_START{"carousel_level.start"};
  static constexpr Events::Topic<> LEVEL_END_SUCCESS{"carousel_level.end_success"};
  static constexpr Events::Topic<> LEVEL_END_FAIL{"carousel_level.end_failed"};
  /// The player's group is complete: the hint says to run to an exit.
  static constexpr Events::Topic<> LEVEL_RUN_TO_EXIT{"carousel_level.run_to_exit"};
};

}  // namespace Vorn::Game::Levels::Carousel
