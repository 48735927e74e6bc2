/*
 * Reports a swipe's release once its press was seen while throwing was allowed, keeping both
 * points.
 */
#include "Levels/Throwing/SwipeInput.h"

#include "Platform/Input/Input.h"

namespace Vorn::Game::Levels::Throwing {

void SwipeInput::SetCanThrow(bool value) {
  canThrow = value;
  // Forgets any earlier press, so a swipe must start after this call.
  pressSeen = false;
}

bool SwipeInput::Released() {
  if (!canThrow) return false;
  if (Platform::Input::Pressed(0)) {
    pressPoint = glm::vec2(Platform::Input::mousePosition());
    pressSeen = true;
  }
  if (!Platform::Input::Released(0) || !pressSeen) return false;
  releasePoint = glm::vec2(Platform::Input::mousePosition());
  return true;
}

}  // namespace Vorn::Game::Levels::Throwing
