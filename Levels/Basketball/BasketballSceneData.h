#pragma once
// The values the basketball scene is built from (target, clock, camera, start point, hoop, ball,
// pool size, texts), read from "Levels/Basketball.json" and checked before anything is built from them.

#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

namespace Vorn::Game::Levels::ZQ::Basketball {

struct BasketballSceneData {
  int targetScore = 0;
  int totalTime = 0;

  glm::vec3 cameraPosition{0};
  glm::vec3 cameraEuler{0};
  float cameraFieldOfView = 60;

  glm::vec3 groundPosition{0};
  glm::vec3 groundSize{1};
  glm::vec4 groundColor{1};

  glm::vec3 ballStartPosition{0};
  float ballRadius = 0.25f;
  float ballMass = 1;
  float additionalForce = 1;
  float maxForce = 100;
  float maxY = 2;
  float minY = 0.25f;
  /// At least four: each spawn takes one of the first four.
  std::vector<glm::vec4> ballColors;
  int poolSize = 0;
  /// The most balls a pool may hold.
  static constexpr int kMaxPoolSize = 64;

  glm::vec3 hoopPosition{0};
  glm::vec3 hoopTriggerSize{1};
  /// The backboard's centre relative to the hoop, and its size.
  glm::vec3 backboardOffset{0};
  glm::vec3 backboardSize{1};

  glm::vec2 scorePosition{0};
  glm::vec2 timerPosition{0};
  std::string tutorialText;
};

/// Where the scene's data lives among the resources.
inline constexpr const char* kBasketballDataPath = "Levels/Basketball";

/// Reads and checks the data; on a fault returns nothing and says what is wrong in `error`.
std::optional<BasketballSceneData> ParseBasketballSceneData(const std::string& text, std::string& error);

/// Loads the data file; a missing or faulty file is logged as an error and gives nothing.
std::optional<BasketballSceneData> LoadBasketballSceneData();

}  // namespace Vorn::Game::Levels::ZQ::Basketball
