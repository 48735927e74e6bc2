/*
 * Turns a held pointer into a steering vector measured from where it went down, and zeroes it on
 * release or deactivation.
 */
#include "Levels/Carousel/CarouselJoystick.h"

#include "Platform/Input/Input.h"

namespace Vorn::Game::Levels::Carousel {

void CarouselJoystick::FrameStep() {
  const glm::vec3 mouse = Platform::Input::mousePosition();
  const glm::vec2 point(mouse.x, mouse.y);
  if (Platform::Input::Pressed(0)) {
    origin = point;
    pressed = true;
  }
  if (pressed && Platform::Input::Held(0)) {
    // At radius 150 a 75 pixel drag gives 0.5; 300 pixels give 2, cut back to length 1 below.
    glm::vec2 offset = radius > 0.0f ? (point - origin) / radius : glm::vec2(0.0f);
    const float length = glm::length(offset);
    if (length > 1.0f) offset /= length;
    value = offset;
  }
  if (Platform::Input::Released(0) || !Platform::Input::Held(0)) {
    pressed = false;
    value = glm::vec2(0.0f);
  }
}

void CarouselJoystick::OnDeactivated() {
  pressed = false;
  value = glm::vec2(0.0f);
}

}  // namespace Vorn::Game::Levels::Carousel
