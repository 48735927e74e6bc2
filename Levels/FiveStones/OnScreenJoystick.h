#pragma once
// An on-screen joystick: a press on its area starts a drag, the handle follows the finger within
// `handleRange` pixels of the base, and the input is the handle's offset as a fraction of that range
// (magnitude at most 1). Subclasses may move the base as the finger drags (HandleInput).

#include <glm/glm.hpp>

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"
#include "Platform/UI/PointerEvents.h"
#include "Platform/UI/RectTransform.h"

namespace Vorn::Game::Levels::FStone {

class OnScreenJoystick : public Platform::Component,
                         public Platform::UI::IPointerDownHandler,
                         public Platform::UI::IPointerUpHandler,
                         public Platform::UI::IDragHandler {
 public:
  /// The base (background) and the knob on it.
  Platform::Ref<Platform::UI::RectTransform> background;
  Platform::Ref<Platform::UI::RectTransform> handle;
  /// Pixels from the base's centre to the edge of the knob's travel.
  float handleRange = 100;

  float Horizontal() const { return input.x; }
  float Vertical() const { return input.y; }
  glm::vec2 Direction() const { return input; }

  void OnPointerDown(const Platform::UI::PointerEventData& data) override;
  void OnDrag(const Platform::UI::PointerEventData& data) override;
  void OnPointerUp(const Platform::UI::PointerEventData& data) override;

 protected:
  /// Called on every drag with the raw magnitude and direction before the input is clamped to 1.
  virtual void HandleInput(float magnitude, glm::vec2 normalised);
  /// Sets the input (and the knob) directly.
  void SetInput(glm::vec2 value);

 private:
  glm::vec2 input{0};
};

}  // namespace Vorn::Game::Levels::FStone
