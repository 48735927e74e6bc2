/*
 * Turns pointer input into a clamped target position and eases a transform towards it. MyUpdate
 * reads the pointer each frame and writes objectNextPos; MyFixedUpdate reads that target in the
 * physics step and moves the object, so the two share isInputDown and objectNextPos. Both do
 * nothing while isInputLocked is set or the transform is gone. The target is measured from where
 * the press began, so it does not build up error from frame to frame.
 */
#include "Runtime/Game/Component/Drag/DragMovement.h"

#include <cmath>
#include <string>

#include "Runtime/Utils/VornLogger.h"

#include <algorithm>

#include "Platform/Input/Input.h"
#include "Platform/Time/Time.h"
#include "Runtime/Utils/MathUtils.h"

namespace Vorn::Game::Component::Drag {
namespace {

// Below the lower end gives the lower end, else above the upper end gives the upper end.
float ClampToRange(float value, float low, float high) {
  // The lower end is tested first, so a reversed range still has a defined result: value 2 with
  // low 3 and high 1 gives 3. std::clamp would be undefined there.
  if (value < low) return low;
  if (value > high) return high;
  return value;
}

float Clamp01(float value) { return std::clamp(value, 0.0f, 1.0f); }

}  // namespace

DragMovement::DragMovement(Platform::Transform* dragObject, float _xMin, float _xMax, float _yMin, float _yMax,
                           float _interpolationDivider, float _interpolitionSpeed, MovementType _myMovementType)
    : objectToDrag(dragObject),
      xMin(_xMin),
      xMax(_xMax),
      yMin(_yMin),
      yMax(_yMax),
      interpolationDivider(1.0f),
      interpolationSpeed(_interpolitionSpeed),
      movementType(_myMovementType) {
  // The divider starts at 1 in the initialiser list, so a refused argument leaves 1 to divide by.
  SetDivider(_interpolationDivider);
}

DragMovement::DragMovement(Platform::Transform* dragObject, float _xMin, float _xMax, float _yMin, float _yMax,
                           float _interpolationDivider, float _interpolitionSpeed, MovementType _myMovementType,
                           float _turnForwardAmount, float _turnRotationInterpolation)
    : DragMovement(dragObject, _xMin, _xMax, _yMin, _yMax, _interpolationDivider, _interpolitionSpeed,
                   _myMovementType) {
  turnForwardAmount = _turnForwardAmount;
  turnRotationInterpolation = _turnRotationInterpolation;
  isRotating = true;
}

bool DragMovement::Axes(MovementType type, int& horizontal, int& vertical) {
  switch (type) {
    case MovementType::XY: horizontal = 0; vertical = 1; return true;
    case MovementType::XZ: horizontal = 0; vertical = 2; return true;
    case MovementType::YZ: horizontal = 1; vertical = 2; return true;
    case MovementType::YX: horizontal = 1; vertical = 0; return true;
    case MovementType::ZX: horizontal = 2; vertical = 0; return true;
    case MovementType::ZY: horizontal = 2; vertical = 1; return true;
  }
  // A value outside the enum leaves both outputs untouched, and MyUpdate then keeps the previous
  // target.
  return false;
}

void DragMovement::MyUpdate() {
  if (isInputLocked) return;
  Platform::Transform* target = objectToDrag.get();
  if (!target) return;

  if (Platform::Input::Pressed(0)) {
    // The start of the object and of the pointer are taken together, since each later target is
    // the object's start plus the pointer's travel since then.
    objectStartPos = target->localPosition();
    inputStartPos = Platform::Input::mousePosition();
    isInputDown = true;
  }

  if (Platform::Input::Held(0) && isInputDown) {
    const glm::vec3 pointer = Platform::Input::mousePosition();
    // With a divider of 100, a pointer 200 pixels right of the press gives dx = 2. An object that
    // started at x = 1 then aims for 3, or for 2.5 if xMax is 2.5.
    float dx = (pointer.x - inputStartPos.x) / interpolationDivider;
    float dy = (pointer.y - inputStartPos.y) / interpolationDivider;
    if (isNegatedX) dx = -dx;
    if (isNegatedY) dy = -dy;
    int horizontal = 0;
    int vertical = 0;
    if (Axes(movementType, horizontal, vertical)) {
      // Begins from the current position so that the axis not driven by the drag keeps its value.
      glm::vec3 next = target->localPosition();
      next[horizontal] = ClampToRange(objectStartPos[horizontal] + dx, xMin, xMax);
      next[vertical] = ClampToRange(objectStartPos[vertical] + dy, yMin, yMax);
      objectNextPos = next;
    }
  }

  if (Platform::Input::Released(0) && isInputDown) isInputDown = false;
}

void DragMovement::MyFixedUpdate() {
  if (isInputLocked || !isInputDown) return;
  Platform::Transform* target = objectToDrag.get();
  if (!target) return;

  const float step = Platform::Time::fixedDeltaTime();
  // With speed 10 and a step of 0.02 the fraction is 0.2: an object 5 units away moves 1 and has 4
  // left. The clamp stops a large speed or step from overshooting the target.
  const glm::vec3 position = glm::mix(target->localPosition(), objectNextPos, Clamp01(interpolationSpeed * step));
  target->SetLocalPosition(position);

  if (isRotating) {
    const glm::vec3 parentForward = target->parent() ? target->parent()->forward() : glm::vec3(0, 0, 1);
    // Points from the new position to a spot turnForwardAmount beyond the target on z, so some
    // forward direction remains once the object has arrived. With the target 1 unit to the right
    // and an amount of 1.5 this is (1, 0, 1.5).
    const glm::vec3 towards = objectNextPos + glm::vec3(0, 0, turnForwardAmount) - position;
    const glm::vec3 forward = glm::mix(parentForward, towards, Clamp01(turnRotationInterpolation * step));
    // The two directions can cancel out, and a vector of almost no length gives LookAt nothing to
    // face; the old rotation is kept then.
    if (glm::dot(forward, forward) > 1e-12f) target->LookAt(target->position() + forward);
  }
}

void DragMovement::UpdateInterpolation(float divider, float speed) {
  SetDivider(divider);
  interpolationSpeed = speed;
}

void DragMovement::SetDivider(float divider) {
  // NaN fails the first comparison; infinity passes it and is caught by isfinite, as it would turn
  // every drag offset into 0.
  if (divider > 0.0f && std::isfinite(divider)) {
    interpolationDivider = divider;
    // A good value rearms the log, so the next refused one is reported again.
    dividerRefused = false;
    return;
  }
  if (!dividerRefused) {
    Utils::VornLogger::LogError("A drag divider must be above 0; keeping " + std::to_string(interpolationDivider));
  }
  dividerRefused = true;
}

void DragMovement::UpdateRanges(float _xMin, float _xMax, float _yMin, float _yMax) {
  xMin = _xMin;
  xMax = _xMax;
  yMin = _yMin;
  yMax = _yMax;
}

float DragMovement::GetXLerpAmount() const {
  const Platform::Transform* target = objectToDrag.get();
  // In a range of -2 to 2, a local x of 1 gives 0.75. Without an object the result is 0, the same
  // as at xMin.
  return target ? Utils::MathUtils::Remap(target->localPosition().x, xMin, xMax, 0.0f, 1.0f) : 0.0f;
}

float DragMovement::GetYLerpAmount() const {
  const Platform::Transform* target = objectToDrag.get();
  return target ? Utils::MathUtils::Remap(target->localPosition().y, yMin, yMax, 0.0f, 1.0f) : 0.0f;
}

void DragMovement::SetRotation(const glm::quat& newRotation) {
  Platform::Transform* target = objectToDrag.get();
  if (!target) return;
  const float t = Clamp01(Platform::Time::deltaTime() * 5.0f);
  const glm::quat current = target->rotation();
  glm::quat towards = newRotation;
  // A quaternion and its negative are the same rotation; flipping the sign when the dot product is
  // negative makes the blend take the shorter way round. The weighted sum is not of unit length,
  // hence the normalize below.
  if (glm::dot(current, towards) < 0.0f) towards = -towards;
  target->SetRotation(glm::normalize(current * (1.0f - t) + towards * t));
}

}  // namespace Vorn::Game::Component::Drag
