#pragma once
// The marble pit's scene values, read from "Levels/MarblePit" (Resources/Levels/MarblePit.json) and
// checked before the scene is built.

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace Vorn::Game::Levels::MarblePit {

struct MarblePitData {
  static constexpr const char* kResource = "Levels/MarblePit";

  glm::vec3 cameraPosition{0};
  glm::vec3 cameraEuler{0};
  glm::vec3 groundCenter{0};
  glm::vec3 groundSize{1};
  glm::vec3 pitCenter{0};
  glm::vec3 pitSize{1};
  float marbleRadius = 0.15f;
  glm::vec3 playerHand{0};
  glm::vec3 playerMarble{0, 2, 0};
  glm::vec3 opponentBase{0};
  glm::vec3 opponentHand{0};  // local to the base
  std::vector<glm::vec3> restingMarbles;  // the opponent's three marbles before they are thrown
  float throwMax = 10.1f;

  /// Parses and checks the values; on a fault writes one error line naming it and returns nothing.
  static std::optional<MarblePitData> Parse(const std::string& text);
  /// Loads the level's data file (an error line and nothing when it is missing or wrong).
  static std::optional<MarblePitData> Load();
};

}  // namespace Vorn::Game::Levels::MarblePit
