#pragma once
// The ponpon level's scene values, read from "Levels/PonponBounce" (Resources/Levels/PonponBounce.json)
// and checked before the scene is built.

#include <array>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "Platform/Render/Color.h"
#include "Runtime/Game/Component/Drag/DragMovement.h"

namespace Vorn::Game::Levels::Ponpon {

struct PonponData {
  static constexpr const char* kResource = "Levels/PonponBounce";

  glm::vec3 cameraPosition{0, 3, -10};
  float fieldOfView = 60;

  glm::vec3 groundPosition{0};
  glm::vec3 groundSize{10, 0.5f, 4};
  Platform::Color groundColor{1, 1, 1, 1};

  glm::vec3 ballStartPos{0, 6, 0};
  float ballRadius = 0.35f;
  float ballMass = 1;
  float ballDrag = 0;
  bool ballUseGravity = true;
  float reverseGravityForce = 0;
  float jumpForce = 0;
  float maxVelocityY = 0;
  glm::vec3 gravityDirection{0, 1, 0};
  Platform::Color ballColor{1, 1, 1, 1};

  glm::vec3 playerPosition{0};
  glm::vec3 legStart{0, 1, 0};
  glm::vec3 legSize{1, 0.3f, 1};
  glm::vec3 kickTriggerSize{1, 1, 1};
  glm::vec3 kickTriggerCenter{0};
  std::array<float, 2> xRange{0, 0};
  std::array<float, 2> yRange{0, 0};
  float interpolationDivider = 1;
  float interpolationSpeed = 1;
  Component::Drag::DragMovement::MovementType movementType = Component::Drag::DragMovement::MovementType::XY;

  float kickLength = 0.35f;
  float danceLength = 1;
  float faceLength = 1;
  float bounceParticleDuration = 0.3f;
  float successParticleDuration = 2;
  int maxDuration = 30;
  std::string hintText;

  /// Parses and checks the values; on a fault writes one error line naming it and returns nothing.
  static std::optional<PonponData> Parse(const std::string& text);
  /// Loads the level's data file (an error line and nothing when it is missing or wrong).
  static std::optional<PonponData> Load();
};

}  // namespace Vorn::Game::Levels::Ponpon
