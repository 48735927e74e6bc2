#pragma once
// The cannon: dragging moves the on-screen aim mark and turns the cannon after it; releasing fires a
// ball through the aim mark, then the cannon cools down for half a second.

#include <array>
#include <memory>

#include <glm/glm.hpp>

#include "Levels/Duck/DuckBallController.h"
#include "Levels/Duck/DuckLevelEvents.h"
#include "Platform/Physics/RaycastHit.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Ray.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Scene/Transform.h"
#include "Runtime/Game/Component/Drag/DragMovement.h"
#include "Runtime/Game/Levels/Common/FirstTouch.h"
#include "Runtime/Game/Levels/Common/LevelBehaviour.h"

namespace Vorn::Game::Levels::Duck {

class DuckCannonCotroller : public Common::LevelBehaviour {
 public:
  using DragMovement = ::Vorn::Game::Component::Drag::DragMovement;

  static constexpr float kCoolDown = 0.5f;
  static constexpr float kShotDistance = 10.5f;  // from the camera along the aim's ray

  // Scene values.
  Platform::Ref<Platform::Camera> mainCam;
  Platform::Ref<DuckBallController> ballController;
  /// The aim mark: a screen element whose position is in screen pixels.
  Platform::Ref<Platform::Transform> dragObjectTransform;
  std::array<float, 2> xRange{0, 0};
  std::array<float, 2> yRange{0, 0};
  float interpolationDivider = 1;
  float interpolationSpeed = 1;
  DragMovement::MovementType movementType = DragMovement::MovementType::XY;
  Platform::Ref<Platform::Transform> cannonXTransform;  // turns left and right
  Platform::Ref<Platform::Transform> cannonYTransform;  // tilts up and down
  std::array<int, 2> cannonXRange{0, 0};                // degrees
  std::array<int, 2> cannonYRange{0, 0};                // degrees

  /// Builds the drag over the aim mark and unlocks it.
  void Init();
  /// The frame's input: drag, first press, turning while held, a shot on release.
  void MyUpdate();
  void CheckFirstTouch();
  void RotateCannon();
  void ShootCannon();
  void OnMouseInputDown();
  void OnMouseInputDrag();
  void OnMouseInputUp();
  void MyFixedUpdate();

  /// The drag over the aim mark (null before Init).
  DragMovement* GetDragMovement() const { return dragMovement.get(); }
  bool IsFirstTouch() const { return firstTouch.IsFirstTouch(); }
  bool IsCoolingDown() const { return isCannonShoot; }
  /// The ray of the last shot.
  const Platform::Ray& LastRay() const { return ray; }

 private:
  std::unique_ptr<DragMovement> dragMovement;
  Common::FirstTouch firstTouch{DuckLevelEvents::PLAYER_STARTED};
  bool isCannonShoot = false;
  float xLerpAmount = 0;
  float yLerpAmount = 0;
  Platform::RaycastHit hit;  // kept for aiming by ray cast; the shot does not use it
  Platform::Ray ray;
  glm::vec3 XRotation{0};
  glm::vec3 YRotation{0};
};

}  // namespace Vorn::Game::Levels::Duck
