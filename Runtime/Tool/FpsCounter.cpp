/*
 * Samples the frame rate in stages: a start request waits for a later frame, FrameStep then resets
 * and gathers samples, and reading the values ends the run. One shared reference holds the
 * registered counter.
 */
#include "Runtime/Tool/FpsCounter.h"

#include "Platform/Time/Time.h"

namespace Vorn::Tool {
namespace {

Platform::Ref<FpsCounter>& Registered() {
  static Platform::Ref<FpsCounter> counter;
  return counter;
}

}  // namespace

FpsCounter* FpsCounter::Instance() { return Registered().get(); }

void FpsCounter::OnCreated() {
  // A later counter leaves a live registration alone.
  if (!Registered()) Registered() = Platform::Ref<FpsCounter>(this);
}

void FpsCounter::SetFpsRecording(bool isActive) {
  if (isActive) {
    passedFrameCounter = 0;
    accumulatedFps = 0;
    timeLeft = updateInterval;
    lowestFPS = std::numeric_limits<float>::max();
    // Reported as the average if recording stops before the first sample; the lowest then stays at
    // the float maximum.
    averageFps = 30;
  }
  isRecorderActive = isActive;
}

void FpsCounter::StartFpsRecording() {
  startPending = true;
  startRequestedFrame = Platform::Time::frameCount();
}

std::pair<float, float> FpsCounter::GetFpsValues() {
  SetFpsRecording(false);
  return {averageFps, lowestFPS};
}

void FpsCounter::FrameStep() {
  if (startPending && Platform::Time::frameCount() > startRequestedFrame) {
    startPending = false;
    SetFpsRecording(true);
    return;
  }
  if (!isRecorderActive) return;
  const float step = Platform::Time::deltaTime();
  timeLeft -= step;
  if (timeLeft > 0 || step <= 0) return;
  // Dividing the time scale by the scaled step cancels slow motion: 0.5 / 0.01 gives 50.
  accumulatedFps += Platform::Time::timeScale() / step;
  passedFrameCounter += 1;
  averageFps = accumulatedFps / static_cast<float>(passedFrameCounter);
  timeLeft = updateInterval;
  // Compares averages, not samples: 60 then 30 leaves 45 as the lowest.
  if (averageFps < lowestFPS) lowestFPS = averageFps;
}

}  // namespace Vorn::Tool
