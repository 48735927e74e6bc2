#pragma once
// The red-green level's own bus topics.

#include "Levels/RedGreen/LightState.h"
#include "Runtime/Events/Topic.h"

namespace Vorn::Game::Levels::RedGreenLight {

struct RGLLevelEvents {
  RGLLevelEvents() = delete;
  /// The player's first press of the play.
  static constexpr Events::Topic<> FIRST_INPUT{"red_green_level_events.first_input"};
  /// The light the game manager has just switched to.
  static constexpr Events::Topic<LightState> LIGHT_CHANGED{"red_green_level_events.light_changed"};
};

}  // namespace Vorn::Game::Levels::RedGreenLight
