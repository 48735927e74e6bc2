#pragma once
// The values the rock-paper-scissors scene is built from (camera, hands, the shake clip, buttons and
// hearts), read from "Levels/RockPaperScissors.json" and checked before anything is built from them.

#include <optional>
#include <string>

#include <glm/glm.hpp>

namespace Vorn::Game::Levels::RockPaper {

struct RockPaperScissorsSceneData {
  glm::vec3 cameraPosition{0};
  glm::vec3 cameraEuler{0};
  glm::vec3 handMePosition{0};
  glm::vec3 handEnemyPosition{0};
  /// Length of the hands' shake clip, and where in it (0..1) the hands meet.
  float shakeSeconds = 0;
  float handShakeAt = 0;
  /// The buttons' row: its height above the bottom of the screen, the gap between button centres and
  /// each button's size, in pixels.
  float buttonsY = 0;
  float buttonSpacing = 0;
  glm::vec2 buttonSize{0};
  /// The hearts' rows (the player's near the bottom, the opponent's near the top), in pixels.
  float meHeartsY = 0;
  float enemyHeartsY = 0;
  float heartSpacing = 0;
  glm::vec2 heartSize{0};
};

/// Where the scene's data lives among the resources.
inline constexpr const char* kRockPaperScissorsDataPath = "Levels/RockPaperScissors";

/// Reads and checks the data; on a fault returns nothing and says what is wrong in `error`.
std::optional<RockPaperScissorsSceneData> ParseRockPaperScissorsSceneData(const std::string& text,
                                                                          std::string& error);

/// Loads the data file; a missing or faulty file is logged as an error and gives nothing.
std::optional<RockPaperScissorsSceneData> LoadRockPaperScissorsSceneData();

}  // namespace Vorn::Game::Levels::RockPaper
