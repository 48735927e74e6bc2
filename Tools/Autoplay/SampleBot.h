#pragma once
// Plays the sample level by tapping its success button (win) or its fail button (lose), once. Call
// FrameStep once per frame while the level runs.

namespace Vorn::Autoplay {

class SampleBot {
 public:
  explicit SampleBot(bool win);
  void FrameStep();

  /// Taps made so far.
  int Taps() const { return taps; }

 private:
  bool win;
  int taps = 0;
};

}  // namespace Vorn::Autoplay
