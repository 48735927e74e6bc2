/*
 * Moves a falling marble straight down each frame, keeps a fake shadow on the floor below it and
 * reports the loss on landing. Nothing happens until `move` is set, which the game logic does when
 * the catch phase opens. The fall ends in one of two ways: HitHand when the hand catches it, or
 * Loss when it comes near enough to the floor.
 */
#include "Levels/FiveStones/FStoneBall.h"

#include <algorithm>

#include <glm/gtc/quaternion.hpp>

#include "Levels/FiveStones/FStoneGameManager.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Time/Time.h"

namespace Vorn::Game::Levels::FStone {

namespace {

constexpr glm::vec3 kWorldUp{0, 1, 0};

// The shortest rotation that turns direction `from` onto direction `to`.
glm::quat FromTo(glm::vec3 from, glm::vec3 to) {
  from = glm::normalize(from);
  to = glm::normalize(to);
  const float d = glm::dot(from, to);
  if (d >= 1.0f - 1e-6f) return glm::quat(1, 0, 0, 0);
  // For opposite directions the general formula below would normalise a zero quaternion, so a half
  // turn about a perpendicular axis is used. Crossing with X fails when `from` lies along X; then
  // Y gives the axis.
  if (d <= -1.0f + 1e-6f) {
    glm::vec3 axis = glm::cross(glm::vec3(1, 0, 0), from);
    if (glm::length(axis) < 1e-6f) axis = glm::cross(glm::vec3(0, 1, 0), from);
    return glm::angleAxis(glm::pi<float>(), glm::normalize(axis));
  }
  const glm::vec3 axis = glm::cross(from, to);
  return glm::normalize(glm::quat(1.0f + d, axis.x, axis.y, axis.z));
}

}  // namespace

void FStoneBall::FrameStep() {
  if (!move) return;
  Platform::Transform* self = transform();
  glm::vec3 step = kWorldUp * ySpeed * Platform::Time::deltaTime();

  // A long frame must not carry the marble through the floor (the ray below would then miss it and
  // the marble would never land): the fall stops just above the floor point found before the move.
  Platform::RaycastHit ahead;
  if (ySpeed < 0 && Platform::Physics::Raycast(self->position(), -kWorldUp, ahead, kRayLength, layerMask)) {
    // Stopping at half the landing distance makes sure the check at the end passes. With the floor
    // 0.2 below and a step of 0.5, room is 0.175, so the marble stops 0.025 above the floor and
    // lands in this same frame.
    const float room = std::max(0.0f, ahead.distance - kLandDistance * 0.5f);
    if (glm::length(step) > room) step = -kWorldUp * room;
  }
  self->SetPosition(self->position() + step);

  Platform::RaycastHit hit;
  if (!Platform::Physics::Raycast(self->position(), -kWorldUp, hit, kRayLength, layerMask)) {
    if (fakeShadow) fakeShadow->sceneObject()->SetActive(false);
    return;
  }
  if (fakeShadow) {
    Platform::Transform* shadow = fakeShadow.get();
    shadow->sceneObject()->SetActive(true);
    shadow->SetPosition(hit.point + hit.normal * shadowOffset);
    shadow->SetRotation(FromTo(shadow->up(), hit.normal) * shadow->rotation());
    shadow->SetLocalEulerAngles({90, 0, 0});
    // On level floor this turn is the identity, and the shadow keeps its 90 degree pitch.
    shadow->SetRotation(FromTo(kWorldUp, hit.normal) * shadow->rotation());
  }
  if (line) {
    line->sceneObject()->SetActive(true);
    if (line->positionCount() > 0) line->SetPosition(0, glm::vec3(0));
  }
  if (glm::distance(self->position(), hit.point) <= kLandDistance) Loss();
}

void FStoneBall::HitHand() {
  move = false;
  if (fakeShadow) fakeShadow->sceneObject()->SetActive(false);
  if (line) line->sceneObject()->SetActive(false);
}

void FStoneBall::Loss() {
  // Cleared first so that FrameStep cannot report the same landing again.
  move = false;
  if (fakeShadow) fakeShadow->sceneObject()->SetActive(false);
  if (gameManager) gameManager->Loss();
}

}  // namespace Vorn::Game::Levels::FStone
