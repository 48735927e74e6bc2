#pragma once
// Moves the tug of war's camera between its views: 0 the whole field, 1 the opponents' end, 2 the
// player's end.

#include <vector>

#include <glm/glm.hpp>

#include "Platform/Render/Camera.h"
#include "Platform/Scene/Ref.h"
#include "Runtime/Game/Levels/Common/LevelBehaviour.h"

namespace Vorn::Game::Levels::TugOfWar {

/// One camera view: where the camera stands and its rotation as Euler angles in degrees.
struct CamPosAndRot {
  glm::vec3 CamPos{0};
  glm::vec3 CamRot{0};
};

class CamController : public Common::LevelBehaviour {
 public:
  static constexpr float kMoveSeconds = 1.0f;

  /// Moves and turns the camera to view `i` over a second; an index outside the list is logged and ignored.
  void ChangeCam(int i);

  std::vector<CamPosAndRot> camPosList;
  Platform::Ref<Platform::Camera> cam;

  void Start() override { ChangeCam(0); }
};

}  // namespace Vorn::Game::Levels::TugOfWar
