#pragma once
// The clicker level's scene values, read from "Levels/ClickerLevel" (Resources/Levels/ClickerLevel.json)
// and checked before the scene is built.

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace Vorn::Game::Levels::Banana {

struct ClickerLevelData {
  struct BananaEntry {
    std::string name;
    glm::vec3 position{0};
  };
  struct Label {
    glm::vec4 rect{540, 960, 300, 100};  // centre x, centre y, width, height (pixels)
    std::string text;
    int fontSize = 48;
  };

  static constexpr const char* kResource = "Levels/ClickerLevel";

  glm::vec3 cameraPosition{0, 1.5f, -6};
  float fieldOfView = 60;
  std::vector<BananaEntry> bananas;
  float bananaRadius = 0.6f;
  Label scoreText;
  Label plusText;

  /// Parses and checks the values; on a fault writes one error line naming it and returns nothing.
  static std::optional<ClickerLevelData> Parse(const std::string& text);
  /// Loads the level's data file (an error line and nothing when it is missing or wrong).
  static std::optional<ClickerLevelData> Load();
};

}  // namespace Vorn::Game::Levels::Banana
