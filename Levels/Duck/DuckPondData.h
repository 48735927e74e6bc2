#pragma once
// The duck pond's scene values, read from "Levels/DuckPond" (Resources/Levels/DuckPond.json) and
// checked before the scene is built.

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Runtime/Game/Component/Drag/DragMovement.h"

namespace Vorn::Game::Levels::Duck {

struct DuckPondData {
  struct Clown {
    std::string name;
    glm::vec3 start{0};  // local to the stall
    glm::vec3 end{0};
  };

  static constexpr const char* kResource = "Levels/DuckPond";

  glm::vec3 cameraPosition{0, 2, 0};
  float fieldOfView = 60;
  glm::vec3 stallPosition{0, 0, 10};
  glm::vec3 clownColliderSize{1, 1, 1};
  std::vector<Clown> clowns;
  glm::vec3 cannonPosition{0};
  float muzzleLength = 1;
  std::array<int, 2> cannonXRange{0, 0};
  std::array<int, 2> cannonYRange{0, 0};
  glm::vec2 aimStart{540, 960};
  std::array<float, 2> aimXRange{0, 0};
  std::array<float, 2> aimYRange{0, 0};
  float interpolationDivider = 1;
  float interpolationSpeed = 1;
  Component::Drag::DragMovement::MovementType movementType = Component::Drag::DragMovement::MovementType::XY;
  float ballRadius = 0.3f;
  std::vector<glm::vec2> variantOffsets;
  int maxDuration = 30;
  int maxClownCount = 15;

  /// Parses and checks the values; on a fault writes one error line naming it and returns nothing.
  static std::optional<DuckPondData> Parse(const std::string& text);
  /// Loads the level's data file (an error line and nothing when it is missing or wrong).
  static std::optional<DuckPondData> Load();
};

}  // namespace Vorn::Game::Levels::Duck
