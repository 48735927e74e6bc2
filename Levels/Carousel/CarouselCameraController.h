#pragma once
// The carousel's camera: waits for the first press anywhere, starts the ride and flies to its play
// pose (then announces the start), and follows the player from the press until the play ends.

#include <glm/glm.hpp>

#include "Platform/Animation/Animator.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Scene/Transform.h"
#include "Runtime/Game/Levels/Common/LevelBehaviour.h"
#include "Runtime/Utils/TransformUtils.h"

namespace Vorn::Game::Levels::Carousel {

class CarouselCameraController : public Common::LevelBehaviour {
 public:
  static constexpr float kMoveSeconds = 1.0f;
  static constexpr float kRotateSeconds = 1.1f;

  Platform::Ref<Platform::Transform> lookAtTarget;
  float camFollowSpeed = 5.0f;
  float rotationSpeed = 5.0f;
  Utils::PositionRotationValues startPosRot;      // world pose before the start
  Utils::PositionRotationValues AnimateToPosRot;  // world pose after the intro
  Platform::Ref<Platform::Animator> carouselMainAnimator;

  glm::vec3 camFollowOffset{0.0f};
  glm::vec3 initialOffset{0.0f};

  void OnLevelEnd();
  bool IsStarted() const { return _isStarted; }
  bool IsLevelEnd() const { return _isLevelEnd; }
  void Dispose() override;

 protected:
  void Start() override;
  void FrameStep() override;
  void PhysicsStep() override;

 private:
  bool _isStarted = false;
  bool _isLevelEnd = false;
};

}  // namespace Vorn::Game::Levels::Carousel
