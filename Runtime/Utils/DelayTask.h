#pragma once
// The game's one-shot timer: a cancellable wait that starts the moment it is made (by TimerUtils)
// and runs the actions attached to it once when it completes. Whoever makes a timer keeps it and
// disposes it when its screen or level ends. A DelayTask is a handle: copies share one timer.

#include <functional>
#include <memory>
#include <type_traits>

#include "Platform/Async/Task.h"
#include "Platform/Rx/Disposable.h"
#include "Runtime/Utils/FrameStage.h"
#include "Runtime/Utils/TimeKind.h"

namespace Vorn::Utils {

class DelayTask {
 public:
  /// An empty handle: every call on it does nothing.
  DelayTask() = default;

  explicit operator bool() const { return state != nullptr; }

  /// Seconds waited (0 for the next-frame kind).
  float delayTime() const;
  /// The completion signal: ends once as completed, cancelled or failed.
  Platform::Async::Task<> completionSource() const;

  /// New, independent timers, exactly as TimerUtils makes them.
  DelayTask Delay(float delayTime, FrameStage stage = FrameStage::FrameUpdate,
                  TimeKind kind = TimeKind::ScaledTime) const;
  DelayTask NextFrame(FrameStage stage = FrameStage::FrameUpdate, TimeKind kind = TimeKind::ScaledTime) const;

  /// Runs `action` once on completion, after the actions attached before it; at once when the timer
  /// has already completed; never once it is cancelled. An action that throws is logged and the
  /// others still run. Returns this timer.
  DelayTask OnComplete(std::function<void()> action) const;

  /// As above, calling `callback(data)` (an empty callback is skipped).
  template <class T>
  DelayTask OnComplete(std::function<void(std::type_identity_t<T>)> callback, T data) const {
    return OnComplete([callback, data] {
      if (callback) callback(data);
    });
  }
  template <class T1, class T2>
  DelayTask OnComplete(std::function<void(std::type_identity_t<T1>, std::type_identity_t<T2>)> callback, T1 data1,
                       T2 data2) const {
    return OnComplete([callback, data1, data2] {
      if (callback) callback(data1, data2);
    });
  }

  /// Calls `callback` with the elapsed seconds after every `step` seconds of `kind` time, checked at
  /// `stage`, while the elapsed time is below delayTime (so the last call may pass it). Ends when the
  /// timer is disposed. Returns this timer.
  DelayTask OnUpdate(float step, std::function<void(float)> callback, FrameStage stage = FrameStage::FrameUpdate,
                     TimeKind kind = TimeKind::ScaledTime) const;

  /// Cancels a running timer (its actions never run) and logs "DelayTask has been disposed and
  /// cancelled."; also ends any step loop. A timer that has already ended is not logged.
  void Dispose() const;

  /// A disposable that disposes this timer, for owning bags.
  Platform::Rx::Disposable ToDisposable() const;

 private:
  friend class TimerUtils;
  struct State;
  enum class Kind { Delay, NextFrame };
  DelayTask(Kind kind, float delayTime, FrameStage stage, TimeKind timeKind);

  std::shared_ptr<State> state;
};

}  // namespace Vorn::Utils
