#pragma once
// Pointer polling as game code reads it. The primary button (0) is the mouse's left button or the
// first finger; a touch arrives through the same calls. Values change only at the input stage of
// each frame, so "down this frame" holds from one input stage to the next. A press that lands on a
// screen graphic that keeps the pointer is not seen here at all (see UI::Graphic).

#include <glm/glm.hpp>

namespace Platform {

class Input {
 public:
  /// True during the frame in which the button went down.
  static bool Pressed(int button);
  /// True while the button is held (from its down frame until its up frame, which is not included).
  static bool Held(int button);
  /// True during the frame in which the button was released.
  static bool Released(int button);
  /// The pointer's screen position in pixels (z is 0).
  static glm::vec3 mousePosition();
  /// How far the pointer moved at this frame's input stage.
  static glm::vec2 mouseDelta();
};

}  // namespace Platform
