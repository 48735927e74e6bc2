#pragma once
// Plays the dalgona level through the pointer alone. It taps to start, then, to win, holds the
// pointer and drags the needle from outline point to outline point until every point is cut, and
// taps each crack while the pin is in its good zone; to lose it drags the needle hard into a corner,
// past the distance the biscuit allows.

#include <glm/glm.hpp>

namespace Vorn::Autoplay {

class DalgonaBot {
 public:
  explicit DalgonaBot(bool win);
  /// Decides this frame's pointer input; call once before every frame.
  void FrameStep();

  /// Cracking taps made.
  int Cracks() const { return cracks; }

 private:
  void Press(const glm::vec2& at);
  void Release();

  bool win;
  bool pressed = false;
  bool introTapped = false;
  glm::vec2 pressAt{0};
  glm::vec3 needleAtPress{0};
  int pathIndex = -1;
  int cracks = 0;
};

}  // namespace Vorn::Autoplay
