#pragma once
// Turns a press-and-drag of the pointer into the movement of one transform along two of its local
// axes. A plain object: its owner calls MyUpdate from its frame update and MyFixedUpdate from its
// physics step, and stops calling both when the play ends.
//
// Horizontal drag drives the first axis of `movementType` (clamped to [xMin, xMax]), vertical drag the
// second (clamped to [yMin, yMax]); `interpolationDivider` pointer pixels make one local unit. Each
// physics step moves the object the fraction clamp(interpolationSpeed * step, 0, 1) of the remaining way
// to the target; on release it stays where it is.

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "Platform/Scene/Ref.h"
#include "Platform/Scene/Transform.h"

namespace Vorn::Game::Component::Drag {

class DragMovement {
 public:
  /// Which local axes the horizontal and the vertical drag drive; the third axis keeps its value.
  enum class MovementType { XY = 0, XZ = 1, YZ = 2, YX = 3, ZX = 4, ZY = 5 };

  DragMovement(Platform::Transform* dragObject, float _xMin, float _xMax, float _yMin, float _yMax,
               float _interpolationDivider, float _interpolitionSpeed, MovementType _myMovementType);
  /// As above, with turning towards the target on.
  DragMovement(Platform::Transform* dragObject, float _xMin, float _xMax, float _yMin, float _yMax,
               float _interpolationDivider, float _interpolitionSpeed, MovementType _myMovementType,
               float _turnForwardAmount, float _turnRotationInterpolation);

  /// The frame step: press, drag and release of the primary pointer button.
  void MyUpdate();
  /// The physics step: follows the target while a drag is in progress.
  void MyFixedUpdate();

  /// Replaces the divider and the speed. A divider of 0 or less (or not a number) would put the object
  /// at NaN or mirror the drag: it is refused with an error line and the last good one kept.
  void UpdateInterpolation(float divider, float speed);
  void UpdateRanges(float _xMin, float _xMax, float _yMin, float _yMax);

  /// Local x remapped from [xMin, xMax] to [0, 1], not clamped (local x whatever the movement type).
  float GetXLerpAmount() const;
  /// Local y remapped from [yMin, yMax] to [0, 1], not clamped.
  float GetYLerpAmount() const;

  bool IsInputDown() const { return isInputDown; }
  bool GetInputDown() const { return isInputDown; }

  /// Turns the world rotation a step (frame time * 5, at most all the way) towards `newRotation`.
  void SetRotation(const glm::quat& newRotation);

  /// The local axes (0 x, 1 y, 2 z) the horizontal and vertical drags drive; false for an unknown type.
  static bool Axes(MovementType type, int& horizontal, int& vertical);

  Platform::Ref<Platform::Transform> objectToDrag;
  float xMin, xMax;
  float yMin, yMax;
  float interpolationDivider;
  float interpolationSpeed;
  float turnForwardAmount = 1.5f;
  float turnRotationInterpolation = 5.0f;
  bool isInputLocked = false;
  bool isRotating = false;
  bool isNegatedX = false;
  bool isNegatedY = false;
  MovementType movementType;
  glm::vec3 objectStartPos{0.0f};
  glm::vec3 inputStartPos{0.0f};
  glm::vec3 objectNextPos{0.0f};
  bool isInputDown = false;

 private:
  void SetDivider(float divider);
  bool dividerRefused = false;  // so a value refused every frame is logged once
};

}  // namespace Vorn::Game::Component::Drag
