#pragma once
// Fixed timings of the red-green level, in seconds.

namespace Vorn::Game::Levels::RedGreenLight {

struct RGLLevelDatas {
  RGLLevelDatas() = delete;
  /// Extra running time of a computer runner picked to be shot.
  static constexpr float READY_TO_RED_TIME = 2.0f;
  /// Centre of the green phase's length (drawn within two seconds of it).
  static constexpr float GREEN_LIGHT_TIME = 5.0f;
  /// From the last shot of a red phase to the next green.
  static constexpr float SHOOT_DELAY = 0.5f;
  /// From the doll starting to turn to its search.
  static constexpr float OPEN_EYE_DELAY = 0.5f;
  /// From the search to red and the first shot.
  static constexpr float SEARCH_DELAY = 1.2f;
};

}  // namespace Vorn::Game::Levels::RedGreenLight
