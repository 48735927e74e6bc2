#pragma once
// Plays the circle jump through the pointer alone: it taps the start button and holds through the
// first danger pause. To win it then holds the pointer whenever a bar end is close ahead of the
// player, so the player jumps every pass; to lose it never presses again and the next pass knocks
// the player down.

namespace Vorn::Autoplay {

class CircleJumpBot {
 public:
  /// Degrees ahead of the player at which the winning bot starts to hold.
  static constexpr float kHoldAhead = 35.0f;

  explicit CircleJumpBot(bool win);
  /// Decides this frame's pointer input; call once before every frame.
  void FrameStep();

  /// Degrees the bar still turns before one of its ends reaches the player, 0 to 180; negative when
  /// the level is not loaded.
  static float DegreesToPlayer();

 private:
  void Press();
  void Release();

  bool win;
  bool done = false;
  bool pressed = false;
};

}  // namespace Vorn::Autoplay
