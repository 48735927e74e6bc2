/*
 * Samples the frame rate in Tick while a recording is active. StartFpsRecording arms it through a
 * delayed reset, and GetFpsValues ends it.
 */
#include "Runtime/SDK/Amplitute/AmplituteFpsCounter.h"

#include "Platform/Time/Time.h"
#include "Runtime/Utils/TimerUtils.h"

namespace Vorn::SDK::Amplitute {

AmplituteFpsCounter::~AmplituteFpsCounter() { _delayTask.Dispose(); }

std::pair<float, float> AmplituteFpsCounter::GetFpsValues() {
  _isRecorderActive = false;
  return {_averageFps, _lowestFPS};
}

void AmplituteFpsCounter::StartFpsRecording() {
  // Drops a start still pending, so two quick calls lead to one reset.
  _delayTask.Dispose();
  _delayTask = Utils::TimerUtils::NextFrame().OnComplete([this] { ResetRecording(); });
}

void AmplituteFpsCounter::ResetRecording() {
  _passedFrameCounter = 0;
  _accumulatedFps = 0.0F;
  _timeLeft = kSampleInterval;
  _lowestFPS = std::numeric_limits<float>::max();
  _averageFps = kStartAverage;
  _isRecorderActive = true;
}

void AmplituteFpsCounter::Tick() {
  if (!_isRecorderActive) return;
  const float delta = Platform::Time::deltaTime();
  _timeLeft -= delta;
  // A frame without scaled time (time scale 0) passes no time and gives no rate.
  if (_timeLeft > 0.0F || delta <= 0.0F) return;
  // Dividing the time scale by the scaled delta gives the real rate: at scale 0.5 a 0.04 s frame
  // has delta 0.02, and 0.5 / 0.02 is 25.
  _accumulatedFps += Platform::Time::timeScale() / delta;
  ++_passedFrameCounter;
  _averageFps = _accumulatedFps / static_cast<float>(_passedFrameCounter);
  _timeLeft = kSampleInterval;
  if (_averageFps < _lowestFPS) _lowestFPS = _averageFps;
}

}  // namespace Vorn::SDK::Amplitute
