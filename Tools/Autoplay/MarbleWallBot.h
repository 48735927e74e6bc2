#pragma once
// Plays the marble wall through the pointer alone. To win it swipes each marble to stand halfway
// between the opponent's marble and the wall line (the marble stands where its slide's last sample
// puts it); to lose it swipes downwards (lowest power, far short of the opponent).

namespace Vorn::Autoplay {

class MarbleWallBot {
 public:
  explicit MarbleWallBot(bool win);
  /// Decides this frame's pointer input; call once before every frame.
  void FrameStep();

  int Swipes() const { return swipes; }

 private:
  bool win;
  int swipes = 0;
};

}  // namespace Vorn::Autoplay
