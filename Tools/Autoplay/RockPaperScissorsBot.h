#pragma once
// Plays rock-paper-scissors through the pointer alone: whenever the player may choose, it taps one
// of the three shape buttons (rock, paper, scissors in turn). The opponent's shape is a fair random
// draw made after the choice, so no choice makes a result more likely: the bot only plays the bouts
// until one side has lost its three hearts, and `win` says which result its caller hopes for. Tests
// seed the random source to get the result they check.

namespace Vorn::Autoplay {

class RockPaperScissorsBot {
 public:
  explicit RockPaperScissorsBot(bool win);
  /// Decides this frame's pointer input; call once before every frame.
  void FrameStep();

  /// Buttons tapped so far.
  int Choices() const { return choices; }

 private:
  bool win;
  int choices = 0;
};

}  // namespace Vorn::Autoplay
