#pragma once
// The on-screen floating joystick: its base appears where a finger goes down and the handle follows
// the finger up to `radius` pixels away. The level reads only its two axes and its pressed flag.

#include <glm/glm.hpp>

#include "Platform/Scene/Component.h"

namespace Vorn::Game::Levels::Carousel {

class CarouselJoystick : public Platform::Component {
 public:
  float radius = 150.0f;  // screen pixels from the base to a full deflection

  /// Right is +1, left -1.
  float Horizontal() const { return value.x; }
  /// Up is +1, down -1.
  float Vertical() const { return value.y; }
  /// A finger holds the joystick.
  bool IsPressed() const { return pressed; }

 protected:
  void FrameStep() override;
  void OnDeactivated() override;

 private:
  glm::vec2 origin{0.0f};
  glm::vec2 value{0.0f};
  bool pressed = false;
};

}  // namespace Vorn::Game::Levels::Carousel
