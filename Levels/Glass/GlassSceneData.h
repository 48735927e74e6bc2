#pragma once
// The values the "GlassBridge" scene is built from, read from Resources/Levels/GlassBridge.json and
// checked as they are read: a bad file gives one error line and no data, so no level is built from it.

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Levels/Glass/GlassLevelData.h"
#include "Platform/Render/Color.h"

namespace Vorn::Game::Levels::Glass {

struct GlassSceneData {
  static constexpr const char* kResource = "Levels/GlassBridge";

  int maxDuration = 30;  // seconds on the clock
  std::vector<GlassLevelData> rows;
  float firstRowZ = 3.0f;
  float rowSpacing = 2.5f;
  float tileOffsetX = 1.2f;
  float tileY = 0.0f;
  glm::vec3 standPoint{0.0f, 0.1f, 0.0f};
  float successDistance = 3.0f;
  glm::vec3 playerStart{0.0f, 0.1f, 0.0f};
  Platform::Color normalColor{0.75f, 0.9f, 1.0f, 0.45f};
  Platform::Color glowColor{0.4f, 1.0f, 0.55f, 0.9f};
  std::vector<Platform::Color> fillColors{{0.2f, 0.85f, 0.35f, 1.0f}, {1.0f, 0.8f, 0.1f, 1.0f}, {0.95f, 0.2f, 0.15f, 1.0f}};
  glm::vec3 cameraStartOffset{0.0f, 5.0f, -7.0f};
  glm::vec3 playerStartPosition{0.0f, 6.0f, -8.0f};
  glm::vec3 levelCompletedPosition{0.0f, 3.0f, 6.0f};
  glm::vec4 timerRect{540, 1700, 260, 260};  // centre x, centre y, width, height
  glm::vec4 leftButtonRect{270, 260, 420, 260};
  glm::vec4 rightButtonRect{810, 260, 420, 260};
  glm::vec4 tutorialRect{540, 700, 600, 300};
  std::string leftText;
  std::string rightText;
  std::string tutorialText;

  /// Reads the scene's data file; nothing (and one error line) when it is missing or bad.
  static std::optional<GlassSceneData> Load();
  /// Reads the values from JSON text; nothing (and one error line) when a value is bad.
  static std::optional<GlassSceneData> Parse(const std::string& text);

  /// World position of tile `side` (0 left, 1 right) of row `row`.
  glm::vec3 TilePosition(int row, int side) const;
  /// Where the player walks to after the last row.
  glm::vec3 SuccessPoint() const;
};

}  // namespace Vorn::Game::Levels::Glass
