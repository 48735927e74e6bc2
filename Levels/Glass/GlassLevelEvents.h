#pragma once
// The glass-bridge level's own bus topics. None of them is used outside the level.

#include "Runtime/Events/Topic.h"

namespace Vorn::Game::Levels::Glass {

struct GlassLevelEvents {
  GlassLevelEvents() = delete;

  /// The first jump: hides the tutorial, ends the tiles' glow, moves the camera.
  static constexpr Events::Topic<> PLAYER_STARTED{"glass_events.player_started"};
  /// The first jump, just before PLAYER_STARTED: starts the countdown.
  static constexpr Events::Topic<> START_TIMER{"glass_events.start_timer"};
  /// The countdown reached zero.
  static constexpr Events::Topic<> TIME_FINISHED{"glass_events.time_finished"};
  /// The play is over (published before the end message): stops the countdown, shrinks the buttons.
  static constexpr Events::Topic<> LEVEL_END{"glass_events.level_end"};
  /// The player won (true) or fell (false).
  static constexpr Events::Topic<bool> LEVEL_COMPLETED{"glass_events.level_completed"};
  /// The player may jump to the next row.
  static constexpr Events::Topic<> PLAYER_CAN_JUMP{"glass_events.player_can_jump"};
};

}  // namespace Vorn::Game::Levels::Glass
