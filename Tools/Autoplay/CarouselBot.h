#pragma once
// Plays the carousel with the pointer: taps to start the ride, then holds the floating joystick and
// steers the runner to the nearest free person of its colour until it has the number it aims for (the
// target for a win, one more for a loss), then to the nearest car left. Call FrameStep once per frame
// while the level runs.

#include <glm/glm.hpp>

namespace Vorn::Autoplay {

class CarouselBot {
 public:
  explicit CarouselBot(bool win);
  void FrameStep();

 private:
  /// Where the runner heads now (world x, z), or false when there is nowhere to go.
  bool Goal(glm::vec2& goal) const;

  bool win;
  bool tapped = false;
  bool holding = false;
};

}  // namespace Vorn::Autoplay
