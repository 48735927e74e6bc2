#pragma once
// Measures the frame rate during a level: from the frame after StartFpsRecording it samples the current
// frame's rate about every 0.5 s of game time and keeps the running average and its lowest value.

#include <limits>
#include <utility>

#include "Platform/DI/EntryPoints.h"
#include "Runtime/SDK/Amplitute/IAmplituteFpsCounter.h"
#include "Runtime/Utils/DelayTask.h"

namespace Vorn::SDK::Amplitute {

class AmplituteFpsCounter : public IAmplituteFpsCounter, public Platform::DI::ITickEntry {
 public:
  static constexpr float kSampleInterval = 0.5F;
  static constexpr float kStartAverage = 30.0F;

  AmplituteFpsCounter() = default;
  ~AmplituteFpsCounter() override;
  AmplituteFpsCounter(const AmplituteFpsCounter&) = delete;
  AmplituteFpsCounter& operator=(const AmplituteFpsCounter&) = delete;

  /// Stops recording and returns (average, lowest); (30, the largest float) without any sample.
  std::pair<float, float> GetFpsValues() override;
  /// Restarts the recording from the next frame.
  void StartFpsRecording() override;
  /// Counts down the scaled frame time and takes a sample when the interval has run out.
  void Tick() override;

 private:
  void ResetRecording();

  float _accumulatedFps = 0.0F;
  float _timeLeft = 0.0F;
  int _passedFrameCounter = 0;
  float _lowestFPS = std::numeric_limits<float>::max();
  float _averageFps = kStartAverage;
  bool _isRecorderActive = false;
  Utils::DelayTask _delayTask;
};

}  // namespace Vorn::SDK::Amplitute
