#pragma once
// Plays the red-green level through the pointer only. To win it holds on green, keeps holding for a
// second of the doll's turn and lets go well before red; to lose it holds from the start and is shot
// at the first red.

namespace Vorn::Autoplay {

class RedGreenBot {
 public:
  /// How long the winning bot keeps running once the doll starts to turn (red comes 1.7 s after).
  static constexpr float kHoldIntoTurn = 1.0f;

  explicit RedGreenBot(bool win);
  /// Looks at the level and decides what to press; call once per frame.
  void FrameStep();

 private:
  void Hold(bool down);

  bool win;
  bool held = false;
  bool turning = false;
  double turnStart = 0;
};

}  // namespace Vorn::Autoplay
