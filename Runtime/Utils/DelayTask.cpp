#include "Runtime/Utils/DelayTask.h"

#include <optional>
#include <utility>

#include "Platform/Async/CancellationSource.h"
#include "Platform/Async/CompletionSource.h"
#include "Platform/Async/Delay.h"
#include "Platform/Async/Forget.h"
#include "Runtime/Utils/TimerUtils.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Utils {
namespace {

using Platform::LoopStage;
using Platform::Async::CancellationSource;
using Platform::Async::CancellationToken;
using Platform::Async::CompletionSource;
using Platform::Async::Task;
using Platform::Async::TimeSource;

LoopStage ToLoopStage(FrameStage stage) {
  switch (stage) {
    case FrameStage::PhysicsStep:
      return LoopStage::PhysicsTick;
    case FrameStage::LateFrameStep:
      return LoopStage::LateFrameStep;
    case FrameStage::EndOfFrame:
      return LoopStage::EndOfFrame;
    case FrameStage::FrameUpdate:
      break;
  }
  return LoopStage::FrameStep;
}

TimeSource ToTimeSource(TimeKind kind) {
  switch (kind) {
    case TimeKind::UnscaledTime:
      return TimeSource::Unscaled;
    case TimeKind::RealTime:
      return TimeSource::Real;
    case TimeKind::ScaledTime:
      break;
  }
  return TimeSource::Scaled;
}

// One step loop of OnUpdate: waits `step`, adds it to the elapsed time and reports, until the elapsed
// time reaches the timer's delay or the token is cancelled.
struct StepLoop {
  float delayTime;
  float step;
  std::function<void(float)> callback;
  LoopStage stage;
  TimeSource source;
  CancellationToken token;
  float elapsed = 0;
};

void RunStep(const std::shared_ptr<StepLoop>& loop) {
  if (loop->elapsed >= loop->delayTime || loop->token.IsCancellationRequested()) return;
  Platform::Async::Delay(loop->step, loop->stage, loop->source, loop->token).ContinueWith([loop](const Task<>& wait) {
    if (!wait.IsSucceeded()) return;
    loop->elapsed += loop->step;
    if (loop->callback) loop->callback(loop->elapsed);  // a throw ends the loop (logged by the task)
    RunStep(loop);
  });
}

}  // namespace

struct DelayTask::State {
  float delayTime = 0;
  CompletionSource<> completionSource;
  std::optional<CancellationSource> cancellationTokenSource;  // emptied by Dispose
  FrameStage playerLoopTiming = FrameStage::FrameUpdate;
  TimeKind delayType = TimeKind::ScaledTime;
};

DelayTask::DelayTask(Kind kind, float delay, FrameStage stage, TimeKind timeKind) : state(std::make_shared<State>()) {
  state->delayTime = delay;
  state->cancellationTokenSource.emplace();
  state->playerLoopTiming = stage;
  state->delayType = timeKind;

  const CancellationToken token = state->cancellationTokenSource->Token();
  Task<> wait = kind == Kind::Delay ? Platform::Async::Delay(delay, ToLoopStage(stage), ToTimeSource(timeKind), token)
                                    : Platform::Async::NextFrame(ToLoopStage(stage), token);
  const CompletionSource<> signal = state->completionSource;
  wait.ContinueWith([signal](const Task<>& ended) {
    if (ended.IsSucceeded()) {
      signal.TrySetResult();
    } else if (ended.IsCanceled()) {
      signal.TrySetCanceled();
    } else {
      signal.TrySetException(ended.Error());
    }
  });
}

float DelayTask::delayTime() const { return state ? state->delayTime : 0.0f; }

Task<> DelayTask::completionSource() const { return state ? state->completionSource.task() : Task<>(); }

DelayTask DelayTask::Delay(float delay, FrameStage stage, TimeKind kind) const {
  return TimerUtils::Delay(delay, stage, kind);
}

DelayTask DelayTask::NextFrame(FrameStage stage, TimeKind kind) const { return TimerUtils::NextFrame(stage, kind); }

DelayTask DelayTask::OnComplete(std::function<void()> action) const {
  if (!state) return *this;
  state->completionSource.task().ContinueWith([action](const Task<>& signal) {
    if (!signal.IsSucceeded() || !action) return;
    // Fenced here too: on a timer that has already completed the action runs inside this call, and
    // its error must neither reach the caller nor stop the actions attached after it.
    try {
      action();
    } catch (...) {
      Platform::Async::LogException(std::current_exception());
    }
  });
  return *this;
}

DelayTask DelayTask::OnUpdate(float step, std::function<void(float)> callback, FrameStage stage, TimeKind kind) const {
  if (!state) return *this;
  state->playerLoopTiming = stage;
  state->delayType = kind;
  // A disposed timer has no source left, and a step that does not advance would never end.
  if (!state->cancellationTokenSource || step <= 0) return *this;
  auto loop = std::make_shared<StepLoop>(StepLoop{state->delayTime, step, std::move(callback), ToLoopStage(stage),
                                                  ToTimeSource(kind), state->cancellationTokenSource->Token()});
  RunStep(loop);
  return *this;
}

void DelayTask::Dispose() const {
  if (!state) return;
  // Marked cancelled first, so no attached action can run once this returns.
  const bool wasRunning = state->completionSource.TrySetCanceled();
  // The source is cancelled even after completion: a step loop may still be running on it.
  if (state->cancellationTokenSource) {
    const CancellationSource source = *state->cancellationTokenSource;
    state->cancellationTokenSource.reset();
    source.Cancel();
  }
  if (wasRunning) VornLogger::Log("DelayTask has been disposed and cancelled.");
}

Platform::Rx::Disposable DelayTask::ToDisposable() const {
  DelayTask self = *this;
  return Platform::Rx::Disposable([self] { self.Dispose(); });
}

}  // namespace Vorn::Utils
