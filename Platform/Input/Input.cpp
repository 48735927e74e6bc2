#include "Platform/Input/Input.h"

#include "Platform/Input/InputState.h"

namespace Platform {

// A press the screen UI keeps is not seen here, from its down frame to its release.
bool Input::Pressed(int button) {
  const InputDetail::State& s = InputDetail::Get();
  return button == 0 && s.down && !s.kept;
}

bool Input::Held(int button) {
  const InputDetail::State& s = InputDetail::Get();
  return button == 0 && s.held && !s.kept;
}

bool Input::Released(int button) {
  const InputDetail::State& s = InputDetail::Get();
  return button == 0 && s.up && !s.kept;
}

glm::vec3 Input::mousePosition() {
  const glm::vec2 p = InputDetail::Get().position;
  return {p.x, p.y, 0.0f};
}

glm::vec2 Input::mouseDelta() { return InputDetail::Get().delta; }

}  // namespace Platform
