#pragma once
// Plays the beyblade level through the pointer alone: holds until every rope is wound, lets go, then
// taps while the pin stands in its good zone (to win) or outside it (to lose).

namespace Vorn::Autoplay {

class BeybladeBot {
 public:
  explicit BeybladeBot(bool win);
  /// Decides this frame's pointer input; call once before every frame.
  void FrameStep();

 private:
  bool win;
  bool pressed = false;
  bool launched = false;
};

}  // namespace Vorn::Autoplay
