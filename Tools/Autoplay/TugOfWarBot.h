#pragma once
// Plays the tug of war through the pointer alone. Its first tap starts the pull. To win it taps
// whenever the bar's marker has drained below the middle of the target zone, so the marker stays
// inside and the opponents are dragged over the line; to lose it taps no more and lets the bar drain.

namespace Vorn::Autoplay {

class TugOfWarBot {
 public:
  explicit TugOfWarBot(bool win);
  /// Decides this frame's pointer input; call once before every frame.
  void FrameStep();

  /// Taps sent so far, the first included.
  int Taps() const { return taps; }

 private:
  bool win;
  int taps = 0;
};

}  // namespace Vorn::Autoplay
