/*
 * Turns pointer positions into a stick value; a press is handled as a drag, and letting go returns
 * value and knob to zero.
 */
#include "Levels/FiveStones/OnScreenJoystick.h"

namespace Vorn::Game::Levels::FStone {

void OnScreenJoystick::OnPointerDown(const Platform::UI::PointerEventData& data) { OnDrag(data); }

void OnScreenJoystick::OnDrag(const Platform::UI::PointerEventData& data) {
  if (!background || handleRange <= 0) return;
  const glm::vec2 offset = (data.position - background->ScreenPosition()) / handleRange;
  const float magnitude = glm::length(offset);
  const glm::vec2 normalised = magnitude > 0 ? offset / magnitude : glm::vec2(0);
  // This comes before SetInput and gets the unclamped magnitude: at range 120, a finger 180 pixels
  // out gives 1.5, while the input stops at 1.
  HandleInput(magnitude, normalised);
  SetInput(magnitude > 1 ? normalised : offset);
}

void OnScreenJoystick::OnPointerUp(const Platform::UI::PointerEventData&) { SetInput(glm::vec2(0)); }

void OnScreenJoystick::HandleInput(float, glm::vec2) {}

void OnScreenJoystick::SetInput(glm::vec2 value) {
  input = value;
  if (handle) handle->SetAnchoredPosition(input * handleRange);
}

}  // namespace Vorn::Game::Levels::FStone
