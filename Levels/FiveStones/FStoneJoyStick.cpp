/*
 * Places the joystick's base under the finger on press and drags it along when the input exceeds
 * the threshold. The inherited joystick handles the rest of the press and release.
 */
#include "Levels/FiveStones/FStoneJoyStick.h"

#include <cmath>

#include "Platform/Scene/SceneObject.h"

namespace Vorn::Game::Levels::FStone {

void FStoneJoyStick::SetMoveThreshold(float value) { moveThreshold = std::abs(value); }

void FStoneJoyStick::Reset() { SetInput(glm::vec2(0)); }

void FStoneJoyStick::Start() {
  if (background) background->sceneObject()->SetActive(false);
}

void FStoneJoyStick::OnPointerDown(const Platform::UI::PointerEventData& data) {
  if (background) {
    // The base is moved and shown before the inherited handler sees the press.
    background->SetScreenPosition(data.position);
    background->sceneObject()->SetActive(true);
  }
  OnScreenJoystick::OnPointerDown(data);
}

void FStoneJoyStick::OnPointerUp(const Platform::UI::PointerEventData& data) {
  if (background) background->sceneObject()->SetActive(false);
  OnScreenJoystick::OnPointerUp(data);
}

void FStoneJoyStick::HandleInput(float magnitude, glm::vec2 normalised) {
  if (magnitude > moveThreshold && background) {
    // Only the excess moves the base: at the default threshold of 1, a magnitude of 1.5 shifts it
    // by 0.5 times handleRange.
    const glm::vec2 difference = normalised * (magnitude - moveThreshold) * handleRange;
    background->SetScreenPosition(background->ScreenPosition() + difference);
  }
}

}  // namespace Vorn::Game::Levels::FStone
