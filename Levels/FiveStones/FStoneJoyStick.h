#pragma once
// The five-stones joystick: its base appears where the finger goes down, hides when it lifts, and
// follows the finger once the drag goes past `MoveThreshold`. Its value is only shown, never steers.

#include "Levels/FiveStones/OnScreenJoystick.h"

namespace Vorn::Game::Levels::FStone {

class FStoneJoyStick : public OnScreenJoystick {
 public:
  float MoveThreshold() const { return moveThreshold; }
  /// Kept as its absolute value.
  void SetMoveThreshold(float value);

  /// Feeds a zero input.
  void Reset();

  void Start() override;
  void OnPointerDown(const Platform::UI::PointerEventData& data) override;
  void OnPointerUp(const Platform::UI::PointerEventData& data) override;

 protected:
  void HandleInput(float magnitude, glm::vec2 normalised) override;

 private:
  float moveThreshold = 1;
};

}  // namespace Vorn::Game::Levels::FStone
