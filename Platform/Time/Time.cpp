/*
 * Answers timing queries from one shared set of values, except for real time, which comes from the
 * monotonic clock, and switches both deltas to the fixed step while fixed updates run.
 */
#include "Platform/Time/Time.h"

#include <algorithm>

#include "Platform/Time/Clock.h"
#include "Platform/Time/TimeState.h"

namespace Platform {

TimeState& TimeState::Get() {
  static TimeState state;
  return state;
}

void TimeState::Reset() { Get() = TimeState{}; }

float Time::deltaTime() {
  const auto& s = TimeState::Get();
  // A fixed step of 0.02 at a scale of 0.5 gives 0.01 here.
  return s.inFixedTimeStep ? s.fixedDeltaTime * s.timeScale : s.deltaTime;
}
float Time::unscaledDeltaTime() {
  const auto& s = TimeState::Get();
  return s.inFixedTimeStep ? s.fixedDeltaTime : s.unscaledDeltaTime;
}
float Time::fixedDeltaTime() { return TimeState::Get().fixedDeltaTime; }
// The floor keeps the step above zero for any input.
void Time::SetFixedDeltaTime(float seconds) { TimeState::Get().fixedDeltaTime = std::max(0.0001f, seconds); }
double Time::time() { return TimeState::Get().time; }
double Time::unscaledTime() { return TimeState::Get().unscaledTime; }
double Time::realtimeSinceStartup() { return Clock::Monotonic(); }
float Time::timeScale() { return TimeState::Get().timeScale; }
// A negative scale becomes 0, so the scaled fixed step cannot turn negative.
void Time::SetTimeScale(float scale) { TimeState::Get().timeScale = std::max(0.0f, scale); }
long Time::frameCount() { return TimeState::Get().frameCount; }
int Time::targetFrameRate() { return TimeState::Get().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { TimeState::Get().targetFrameRate = fps; }
bool Time::inFixedTimeStep() { return TimeState::Get().inFixedTimeStep; }

}  // namespace Platform
