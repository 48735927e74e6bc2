#pragma once
// Plays the rock bowling through the pointer alone. To win it aims each rock at the next standing
// target: the rock runs along a ray from the origin, so the sideways part of the swipe sets the ray
// and the upward part the power that slides it into the target. To lose it swipes downwards five
// times (lowest power, short of every target).

namespace Vorn::Autoplay {

class RockBowlingBot {
 public:
  explicit RockBowlingBot(bool win);
  /// Decides this frame's pointer input; call once before every frame.
  void FrameStep();

  /// Swipes made.
  int Swipes() const { return swipes; }

 private:
  bool win;
  int swipes = 0;
};

}  // namespace Vorn::Autoplay
