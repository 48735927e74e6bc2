#pragma once
// Plays the flipping envelope through the pointer alone. Its first tap starts the sweep. To win it
// fixes x and then z while the sweeping marker is over the middle of the target box; to lose it fixes
// each x far from the box, so every throw misses until the hearts are gone.

namespace Vorn::Autoplay {

class FlippingEnvelopeBot {
 public:
  explicit FlippingEnvelopeBot(bool win);
  /// Decides this frame's pointer input; call once before every frame.
  void FrameStep();

  /// Taps sent so far.
  int Taps() const { return taps; }

 private:
  void Tap();

  bool win;
  int taps = 0;
};

}  // namespace Vorn::Autoplay
