#pragma once
// The rock bowling's scene values, read from "Levels/RockBowling" (Resources/Levels/RockBowling.json)
// and checked before the scene is built.

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace Vorn::Game::Levels::RockBowling {

struct RockBowlingData {
  struct Box {
    glm::vec3 center{0};
    glm::vec3 size{1};
  };

  static constexpr const char* kResource = "Levels/RockBowling";

  glm::vec3 cameraPosition{0};
  glm::vec3 cameraEuler{0};
  Box ground;
  glm::vec3 rockStart{0, 2, 0};
  float rockRadius = 0.3f;
  glm::vec3 targetSize{1};
  float targetMass = 1;
  std::vector<glm::vec3> targets;  // exactly three
  std::vector<Box> gutters;
  float throwMax = 9.5f;

  /// Parses and checks the values; on a fault writes one error line naming it and returns nothing.
  static std::optional<RockBowlingData> Parse(const std::string& text);
  /// Loads the level's data file (an error line and nothing when it is missing or wrong).
  static std::optional<RockBowlingData> Load();
};

}  // namespace Vorn::Game::Levels::RockBowling
