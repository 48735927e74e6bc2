#pragma once
// The values the circle jump scene is built from (circle, bar, danger points, characters, speeds,
// colours, animation lengths), read from "Levels/CircleJump.json" and checked before use.

#include <optional>
#include <string>

#include <glm/glm.hpp>

namespace Vorn::Game::Levels::ZQ::CircleJump {

struct CircleJumpSceneData {
  glm::vec3 cameraPosition{0};
  glm::vec3 cameraEuler{0};
  /// Radius of the circle the characters stand on.
  float circleRadius = 3;
  /// Angles (degrees about +Y from +X) of the player and the two rivals.
  float playerAngle = 90;
  float enemy1Angle = 210;
  float enemy2Angle = 330;
  glm::vec3 barSize{1};
  float barHeight = 0.3f;
  /// Seconds of one full turn at "Speed" 1, and the danger checks per turn.
  float sweepLength = 36;
  int dangerChecksPerTurn = 36;
  float maxSpeed = 20;
  float initialSpeed = 10;
  float acceleration = 5;
  /// How far (degrees) ahead of each bar end its danger point sits, and its radius.
  float dangerAhead = 30;
  float dangerRadius = 0.9f;
  float characterRadius = 0.3f;
  float characterHeight = 1.8f;
  float jumpLength = 0.7f;
  float deadForce = 300;
  glm::ivec2 maxJumpInterval{1, 3};
  glm::vec4 normalColor{1};
  glm::vec4 dangerColor{1};
  glm::vec4 enemyColor{1};
  std::string startText;
  std::string tapToJumpText;
};

inline constexpr const char* kCircleJumpDataPath = "Levels/CircleJump";

std::optional<CircleJumpSceneData> ParseCircleJumpSceneData(const std::string& text, std::string& error);
std::optional<CircleJumpSceneData> LoadCircleJumpSceneData();

}  // namespace Vorn::Game::Levels::ZQ::CircleJump
