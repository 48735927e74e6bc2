#pragma once
// The values the red-green scene is built from (positions, speeds, the shoot list, colours, texts),
// read from "Levels/RedGreenLight.json" and checked before anything is built from them.

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Levels/RedGreen/Shootable.h"

namespace Vorn::Game::Levels::RedGreenLight {

struct RunnerData {
  int id = 0;
  glm::vec3 position{0};
  float moveSpeed = 0;
  float accelerationSpeed = 0;
};

struct RedGreenSceneData {
  glm::vec3 cameraPosition{0};
  glm::vec3 cameraEuler{0};
  glm::vec3 groundPosition{0};
  glm::vec3 groundScale{1};
  glm::vec4 groundColor{1};
  glm::vec4 finishColor{1};
  glm::vec3 dollPosition{0};
  /// The laser's origin relative to the doll.
  glm::vec3 laserOffset{0};
  glm::vec4 laserColor{1};
  RunnerData player;
  glm::vec4 playerColor{1};
  /// Computer runners: the first six run from the start, the rest come in as replacements.
  std::vector<RunnerData> ais;
  glm::vec4 aiColor{1};
  std::vector<Shootable> shootList;
  std::vector<glm::vec3> aiPosByPlayerBased;
  glm::vec2 timerPosition{0};
  std::string tutorialText;
  std::string warningText;
};

/// Where the scene's data lives among the resources.
inline constexpr const char* kRedGreenDataPath = "Levels/RedGreenLight";

/// Reads and checks the data; on a fault returns nothing and says what is wrong in `error`.
std::optional<RedGreenSceneData> ParseRedGreenSceneData(const std::string& text, std::string& error);

/// Loads the data file; a missing or faulty file is logged as an error and gives nothing.
std::optional<RedGreenSceneData> LoadRedGreenSceneData();

}  // namespace Vorn::Game::Levels::RedGreenLight
