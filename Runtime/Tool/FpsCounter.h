#pragma once
// Frame-rate sampler: while recording, one sample per 0.5 s of game time (the real-time frame
// rate of that frame); it keeps the running average and the lowest average seen.

#include <limits>
#include <utility>

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"

namespace Vorn::Tool {

class FpsCounter : public Platform::Component {
 public:
  static constexpr float updateInterval = 0.5f;

  /// The first counter created (nullptr when none is alive).
  static FpsCounter* Instance();

  /// Resets the sampler and starts recording one frame from now.
  void StartFpsRecording();
  /// (average, lowest); stops recording.
  std::pair<float, float> GetFpsValues();

  bool isRecording() const { return isRecorderActive; }
  int sampleCount() const { return passedFrameCounter; }

  void OnCreated() override;
  void FrameStep() override;

 private:
  void SetFpsRecording(bool isActive);

  float accumulatedFps = 0;
  float timeLeft = 0;
  int passedFrameCounter = 0;
  float lowestFPS = std::numeric_limits<float>::max();
  float averageFps = 0;
  bool isRecorderActive = false;
  bool startPending = false;
  long startRequestedFrame = 0;
};

}  // namespace Vorn::Tool
