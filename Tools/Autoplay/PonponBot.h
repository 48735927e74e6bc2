#pragma once
// Plays the ponpon level through the pointer alone. It presses once (which starts the play) and keeps
// the button down, dragging the leg: to win it keeps the leg under the ball, so every drop is kicked
// back up; to lose it parks the leg at the far end of its reach from the ball, so the ball keeps
// touching the ground until the clock runs out.

#include <glm/glm.hpp>

namespace Vorn::Autoplay {

class PonponBot {
 public:
  explicit PonponBot(bool win);
  /// Decides this frame's pointer input; call once before every frame.
  void FrameStep();

 private:
  bool win;
  bool pressed = false;
  glm::vec2 pressPoint{540.0f, 700.0f};
};

}  // namespace Vorn::Autoplay
