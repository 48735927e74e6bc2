#pragma once
// Plays the marble pit through the pointer alone. On each of its turns it swipes once: to win, up by
// the length whose power makes the marble slide into the middle of the pit (every opponent marble
// lands there, and a tie wins); to lose, downwards, which throws at the lowest power, short of it.

namespace Vorn::Autoplay {

class MarblePitBot {
 public:
  explicit MarblePitBot(bool win);
  /// Decides this frame's pointer input; call once before every frame.
  void FrameStep();

  /// Swipes made.
  int Swipes() const { return swipes; }
  /// The upward swipe length (pixels) the bot uses to win.
  float WinSwipe() const { return winSwipe; }

 private:
  bool win;
  float winSwipe = 0;
  int swipes = 0;
};

}  // namespace Vorn::Autoplay
