#pragma once
// The writing side of a Task: a promise completed once, as succeeded, cancelled or faulted. Copies
// share one state. The first Try* call wins; the continuations then run in attach order, each fenced
// (an exception is written as an engine error line and the next one still runs). Main thread only.

#include <memory>
#include <utility>

#include "Platform/Async/Task.h"
#include "Platform/Log/Fence.h"

namespace Platform::Async {

template <class T = std::monostate>
class CompletionSource {
 public:
  CompletionSource() : state(std::make_shared<detail::TaskState<T>>()) {}

  Task<T> task() const { return Task<T>(state); }
  TaskStatus Status() const { return state->status; }
  bool IsPending() const { return state->status == TaskStatus::Pending; }

  /// Each returns false (and changes nothing) when the task has already ended.
  bool TrySetResult(T value = T{}) const {
    if (!IsPending()) return false;
    state->value = std::move(value);
    return End(TaskStatus::Succeeded);
  }
  bool TrySetCanceled() const { return End(TaskStatus::Canceled); }
  bool TrySetException(std::exception_ptr error) const {
    if (!IsPending()) return false;
    state->error = std::move(error);
    return End(TaskStatus::Faulted);
  }

 private:
  bool End(TaskStatus status) const {
    if (!IsPending()) return false;
    state->status = status;
    auto continuations = std::move(state->continuations);
    state->continuations.clear();
    for (auto& continuation : continuations) Fence(continuation);
    return true;
  }

  std::shared_ptr<detail::TaskState<T>> state;
};

}  // namespace Platform::Async
