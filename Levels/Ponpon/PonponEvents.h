#pragma once
// The ponpon level's bus topics. None of them is used outside the level.

#include "Runtime/Events/Topic.h"

namespace Vorn::Game::Levels::Ponpon {

struct PonponEvents {
  PonponEvents() = delete;
  /// The player's first press: hides the hint, starts the clock, turns the hit sounds on.
  static constexpr Events::Topic<> PLAYER_STARTED{"ponpon_events.player_started"};
  /// The leg kicked the ball (a counted hit).
  static constexpr Events::Topic<> PLAYER_HIT_BALL{"ponpon_events.player_hit_ball"};
  /// The ball touched the ground.
  static constexpr Events::Topic<> BALL_HIT_GROUND{"ponpon_events.ball_hit_ground"};
  /// The play is over (true = won).
  static constexpr Events::Topic<bool> LEVEL_COMPLETED{"ponpon_events.level_completed"};
  /// Kept for the timer's family; nothing publishes or listens to it.
  static constexpr Events::Topic<> START_TIMER{"ponpon_events.start_timer"};
};

}  // namespace Vorn::Game::Levels::Ponpon
