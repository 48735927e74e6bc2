#pragma once
// The dalgona level's own bus topics.

#include "Runtime/Events/Topic.h"

namespace Vorn::Game::Levels::DalgonaChallange {

struct DalgonaLevelEvents {
  DalgonaLevelEvents() = delete;
  /// Runs (true) or stops (false) the clock.
  static constexpr Events::Topic<bool> SET_COUNTDOWN{"dalgona_level.set_countdown_timer"};
  static constexpr Events::Topic<> COUNTDOWN_END{"dalgona_level.countdown_ended"};
  static constexpr Events::Topic<> CAMERA_START_ANIM_END{"dalgona_level.camera_start_animation_ended"};
  static constexpr Events::Topic<> CAMERA_START_ANIM_PLAY{"dalgona_level.camera_start_animation_started"};
  static constexpr Events::Topic<> SET_PHASE2{"dalgona_level.set_level_to_phase2"};
  static constexpr Events::Topic<> RESUME_PHASE2{"dalgona_level.set_level_to_resume_phase2"};
  static constexpr Events::Topic<> DALGONA_FAIL{"dalgona_level.set_level_failed"};
  static constexpr Events::Topic<> DALGONA_SUCCESS{"dalgona_level.set_level_success"};
  /// True while the needle is over the fail area.
  static constexpr Events::Topic<bool> ON_WARNING_AREA{"dalgona_level.set_warning"};
  /// The share of the outline cut, 0 to 1.
  static constexpr Events::Topic<float> SET_FILLED_BAR{"dalgona_level.set_fill_bar"};
};

}  // namespace Vorn::Game::Levels::DalgonaChallange
