/*
 * Drives the camera through waiting, riding and ended, held in two flags. The first press sets
 * _isStarted, triggers the carousel's animator and starts two tweens. PhysicsStep follows the
 * target while _isStarted holds, and either end event stops the following and bars a second start.
 */
#include "Levels/Carousel/CarouselCameraController.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "Levels/Carousel/CarouselLevelEvents.h"
#include "Platform/Input/Input.h"
#include "Platform/Time/Time.h"
#include "Platform/Tween/TransformTweens.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Utils/BubbleWrap.h"

namespace Vorn::Game::Levels::Carousel {

using Events::VornBus;
namespace Tw = Platform::Tweening;

void CarouselCameraController::Start() {
  if (Platform::Transform* target = lookAtTarget.get()) {
    // Measured from where the camera stands in the scene, so it must be taken before startPosRot
    // moves the camera.
    initialOffset = transform()->position() - target->position();
  }
  camFollowOffset = initialOffset;
  startPosRot.ReSetTransformValues(transform(), false);
  Bag().Subscribe(CarouselLevelEvents::LEVEL_END_SUCCESS, this, &CarouselCameraController::OnLevelEnd);
  Bag().Subscribe(CarouselLevelEvents::LEVEL_END_FAIL, this, &CarouselCameraController::OnLevelEnd);
}

void CarouselCameraController::FrameStep() {
  if (_isStarted || _isLevelEnd) return;
  // Any press starts the ride, on a screen element or not.
  if (!Platform::Input::Pressed(0)) return;
  _isStarted = true;
  if (auto* carousel = carouselMainAnimator.get()) carousel->SetTrigger("StartLevel");
  Bag().Add(Tw::MoveTo(transform(), AnimateToPosRot.Position, kMoveSeconds));
  // The turn outlasts the move (1.1 s against 1.0 s), so its end is the moment to announce the
  // start.
  Bag().Add(Tw::RotateTo(transform(), AnimateToPosRot.Rotation, kRotateSeconds).OnComplete([] {
    VornBus::Publish(CarouselLevelEvents::LEVEL_START);
  }));
}

void CarouselCameraController::PhysicsStep() {
  Platform::Transform* target = lookAtTarget.get();
  if (!_isStarted || !target) return;
  const float dt = Platform::Time::fixedDeltaTime();
  const glm::vec3 goal = target->position() + target->TransformDirection(camFollowOffset);
  const glm::vec3 position = transform()->position();
  // Covers a share of the remaining way: speed 5 with a step of 0.02 s gives a tenth. The clamp
  // keeps a long step from overshooting the goal.
  transform()->SetPosition(position + (goal - position) * std::clamp(camFollowSpeed * dt, 0.0f, 1.0f));
  const glm::vec3 look = target->position() - transform()->position();
  // With the camera on the target there is no direction to normalize, so the rotation stays as it
  // was.
  if (glm::length(look) < 1e-5f) return;
  const glm::quat wanted = glm::quatLookAtLH(glm::normalize(look), glm::vec3(0.0f, 1.0f, 0.0f));
  transform()->SetRotation(glm::slerp(transform()->rotation(), wanted, std::clamp(rotationSpeed * dt, 0.0f, 1.0f)));
}

void CarouselCameraController::OnLevelEnd() {
  _isStarted = false;
  _isLevelEnd = true;
}

void CarouselCameraController::Dispose() {
  BubbleWrap::Execute([this] { LevelBehaviour::Dispose(); });
}

}  // namespace Vorn::Game::Levels::Carousel
