#pragma once
// The values the tug-of-war scene is built from (camera views, the teams and their lines, the bar and
// its target zone, layers, colours, texts), read from "Levels/TugOfWar.json" and checked before
// anything is built from them.

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Levels/TugOfWar/CamController.h"

namespace Vorn::Game::Levels::TugOfWar {

/// A box of the field: its centre and its size.
struct FieldBox {
  glm::vec3 position{0};
  glm::vec3 size{1};
};

struct TugOfWarSceneData {
  /// Exactly three: the whole field, the opponents' end, the player's end.
  std::vector<CamPosAndRot> camPosList;
  glm::vec3 teamsPosition{0};
  /// How far each team's front stands from the middle of the rope.
  float frontDistance = 0;
  int teamMembers = 0;
  float memberSpacing = 0;
  glm::vec4 usColor{1};
  glm::vec4 enemyColor{1};
  std::vector<FieldBox> finishLines;
  std::vector<FieldBox> camZones;
  int finishLayer = 0;
  int camLayer = 0;
  glm::vec3 guillotinePosition{0};
  /// The bar, in screen pixels: its centre's offset from the bottom middle of the screen and its size.
  glm::vec2 barPosition{0};
  glm::vec2 barSize{0};
  float zoneWidth = 0;
  float markerWidth = 0;
  glm::vec2 targetBarMinMaxPos{0};
  float reduceAmount = 0;
  std::string tapText;
};

/// Where the scene's data lives among the resources.
inline constexpr const char* kTugOfWarDataPath = "Levels/TugOfWar";

/// Reads and checks the data; on a fault returns nothing and says what is wrong in `error`.
std::optional<TugOfWarSceneData> ParseTugOfWarSceneData(const std::string& text, std::string& error);

/// Loads the data file; a missing or faulty file is logged as an error and gives nothing.
std::optional<TugOfWarSceneData> LoadTugOfWarSceneData();

}  // namespace Vorn::Game::Levels::TugOfWar
