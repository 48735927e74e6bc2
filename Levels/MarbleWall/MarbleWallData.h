#pragma once
// The marble wall's scene values, read from "Levels/MarbleWall" (Resources/Levels/MarbleWall.json)
// and checked before the scene is built.

#include <optional>
#include <string>

#include <glm/glm.hpp>

namespace Vorn::Game::Levels::MarbleWall {

struct MarbleWallData {
  struct Box {
    glm::vec3 center{0};
    glm::vec3 size{1};
  };

  static constexpr const char* kResource = "Levels/MarbleWall";

  float maxZ = 21.93f;
  Box ground;
  Box wall;
  float enemyLineZ = 0;
  glm::vec3 enemyHand{0};

  /// Parses and checks the values; on a fault writes one error line naming it and returns nothing.
  static std::optional<MarbleWallData> Parse(const std::string& text);
  /// Loads the level's data file (an error line and nothing when it is missing or wrong).
  static std::optional<MarbleWallData> Load();
};

}  // namespace Vorn::Game::Levels::MarbleWall
