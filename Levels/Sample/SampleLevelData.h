#pragma once
// The sample level's scene values, read from "Levels/SampleLevel" (Resources/Levels/SampleLevel.json)
// and checked before the scene is built.

#include <optional>
#include <string>

#include <glm/glm.hpp>

namespace Vorn::Game::Levels::OstraSample {

struct SampleLevelData {
  static constexpr const char* kResource = "Levels/SampleLevel";

  // Screen rectangles: centre x, centre y, width, height (pixels).
  glm::vec4 successButton{300, 700, 440, 220};
  glm::vec4 failButton{780, 700, 440, 220};
  glm::vec4 slider{540, 1100, 800, 80};
  glm::vec2 sliderRange{0, 1};

  /// Parses and checks the values; on a fault writes one error line naming it and returns nothing.
  static std::optional<SampleLevelData> Parse(const std::string& text);
  /// Loads the level's data file (an error line and nothing when it is missing or wrong).
  static std::optional<SampleLevelData> Load();
};

}  // namespace Vorn::Game::Levels::OstraSample
