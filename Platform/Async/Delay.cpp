/*
 * Builds each wait from one shared helper that pairs a completion source with a per-stage check.
 * The check polls a condition until it holds, while the token's callback can end the task earlier.
 * Whichever comes first settles the task, and the other then finds it no longer pending.
 */
#include "Platform/Async/Delay.h"

#include <memory>

#include "Platform/Async/CompletionSource.h"
#include "Platform/Async/FrameScheduler.h"
#include "Platform/Time/Clock.h"
#include "Platform/Time/Time.h"

namespace Platform::Async {
namespace {

// Frame deltas are floats; their sum may fall a hair short of the delay they add up to.
constexpr double kTolerance = 1e-5;

/// Starts a wait whose `done` is asked at every run of `stage`; cancelled through `token`.
Task<> Wait(LoopStage stage, const CancellationToken& token, std::function<bool()> done) {
  CompletionSource<> source;
  if (token.IsCancellationRequested()) {
    source.TrySetCanceled();
    return source.task();
  }
  const int registration = token.Register([source] { source.TrySetCanceled(); });
  FrameScheduler::Add(stage, [source, token, registration, done] {
    if (!source.IsPending()) return true;  // cancelled meanwhile
    bool finished = false;
    try {
      finished = done();
    } catch (...) {
      // Unregistering frees the callback, and the source it holds, from a token that may outlive
      // this wait.
      token.Unregister(registration);
      source.TrySetException(std::current_exception());
      return true;
    }
    if (!finished) return false;
    token.Unregister(registration);
    source.TrySetResult();
    return true;
  });
  return source.task();
}

}  // namespace

Task<> Delay(double seconds, LoopStage stage, TimeSource source, CancellationToken token) {
  const long startFrame = Time::frameCount();
  const double startReal = Clock::Monotonic();
  // Shared, because the check is a const closure that gets copied, yet must keep one running
  // count.
  auto elapsed = std::make_shared<double>(0);
  return Wait(stage, token, [=] {
    // The starting frame's delta is not counted, so even a zero delay ends in a later frame.
    if (Time::frameCount() == startFrame) return false;
    switch (source) {
      case TimeSource::Scaled:
        *elapsed += Time::deltaTime();
        break;
      case TimeSource::Unscaled:
        *elapsed += Time::unscaledDeltaTime();
        break;
      case TimeSource::Real:
        *elapsed = Clock::Monotonic() - startReal;
        break;
    }
    // A delta of 0.7f widens to about 0.69999999, which reaches a 0.7 second delay only with the
    // tolerance.
    return *elapsed + kTolerance >= seconds;
  });
}

Task<> NextFrame(LoopStage stage, CancellationToken token) {
  const long startFrame = Time::frameCount();
  return Wait(stage, token, [startFrame] { return Time::frameCount() != startFrame; });
}

Task<> Yield(LoopStage stage, CancellationToken token) {
  return Wait(stage, token, [] { return true; });
}

Task<> WaitUntil(std::function<bool()> condition, LoopStage stage, CancellationToken token) {
  // An empty condition counts as met, so the wait ends at its first check.
  return Wait(stage, token, [condition] { return !condition || condition(); });
}

}  // namespace Platform::Async
