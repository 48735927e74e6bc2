#pragma once
// Measures the frame rate during a level for the level-end event.

#include <utility>

namespace Vorn::SDK::Amplitute {

class IAmplituteFpsCounter {
 public:
  virtual ~IAmplituteFpsCounter() = default;
  /// Stops recording and returns (average, lowest).
  virtual std::pair<float, float> GetFpsValues() = 0;
  /// Starts a new recording from the next frame.
  virtual void StartFpsRecording() = 0;
};

}  // namespace Vorn::SDK::Amplitute
