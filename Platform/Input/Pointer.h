#pragma once
// Drives the pointer from tests, bots and the app's window. Calls are queued and applied at the next
// frame's input stage: each frame takes the queued moves up to and including the next press or
// release, so a press and a release queued together fall on two frames.

#include <glm/glm.hpp>

namespace Platform {

class Pointer {
 public:
  /// Moves to `screenPosition` and presses the primary button.
  static void Press(glm::vec2 screenPosition);
  /// Moves without changing the button.
  static void MoveTo(glm::vec2 screenPosition);
  /// Releases the primary button where the pointer is.
  static void Release();
  /// Press then release at `screenPosition` (down on one frame, up on the next).
  static void Tap(glm::vec2 screenPosition);
  /// Number of queued calls not yet applied.
  static int Pending();
};

}  // namespace Platform
