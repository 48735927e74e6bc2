#pragma once
// Plays the glass bridge by tapping its jump buttons, to a win (always the holding tile) or to a loss
// (the first breaking tile it can reach, or, on a bridge without one, one jump and then waiting for
// the clock). Call FrameStep once per frame while the level runs.

namespace Vorn::Autoplay {

class GlassBot {
 public:
  explicit GlassBot(bool win);
  void FrameStep();

  /// Taps made so far.
  int Taps() const { return taps; }

 private:
  bool win;
  int taps = 0;
  bool waiting = false;  // lose mode on a bridge without a breaking tile: one jump, then the clock
};

}  // namespace Vorn::Autoplay
