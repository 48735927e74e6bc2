#include "Platform/Input/Input.h"

#include "Platform/Input/InputState.h"

namespace Platform {

bool Input::Pressed(int button) { return button == 0 && InputDetail::Get().down; }
bool Input::Held(int button) { return button == 0 && InputDetail::Get().held; }
bool Input::Released(int button) { return button == 0 && InputDetail::Get().up; }

glm::vec3 Input::mousePosition() {
  const glm::vec2 p = InputDetail::Get().position;
  return {p.x, p.y, 0.0f};
}

glm::vec2 Input::mouseDelta() { return InputDetail::Get().delta; }

}  // namespace Platform
