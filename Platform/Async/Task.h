#pragma once
// The reading side of an asynchronous result: pending until it ends exactly once as succeeded (with a
// value), cancelled or faulted (with an error). Continuations run when it ends, at once if it has.
// Made by CompletionSource and the waits of Delay.h. Main thread only.

#include <exception>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <utility>
#include <variant>
#include <vector>

namespace Platform::Async {

enum class TaskStatus { Pending, Succeeded, Canceled, Faulted };

/// What Result() throws for a cancelled task.
struct OperationCanceled : std::runtime_error {
  OperationCanceled() : std::runtime_error("The operation was canceled.") {}
};

template <class T>
class CompletionSource;

namespace detail {
template <class T>
struct TaskState {
  TaskStatus status = TaskStatus::Pending;
  std::optional<T> value;
  std::exception_ptr error;
  std::vector<std::function<void()>> continuations;
};
}  // namespace detail

template <class T = std::monostate>
class Task {
 public:
  /// An empty task: pending forever, continuations never run.
  Task() = default;

  static Task FromResult(T value);
  static Task FromCanceled();
  static Task FromException(std::exception_ptr error);

  TaskStatus Status() const { return state ? state->status : TaskStatus::Pending; }
  bool IsPending() const { return Status() == TaskStatus::Pending; }
  bool IsSucceeded() const { return Status() == TaskStatus::Succeeded; }
  bool IsCanceled() const { return Status() == TaskStatus::Canceled; }
  bool IsFaulted() const { return Status() == TaskStatus::Faulted; }

  /// The value of a succeeded task; rethrows the error of a faulted one, throws OperationCanceled for a
  /// cancelled one and std::logic_error while pending.
  const T& Result() const {
    switch (Status()) {
      case TaskStatus::Succeeded:
        return *state->value;
      case TaskStatus::Faulted:
        std::rethrow_exception(state->error);
      case TaskStatus::Canceled:
        throw OperationCanceled();
      default:
        throw std::logic_error("Task result read while pending");
    }
  }
  std::exception_ptr Error() const { return state ? state->error : nullptr; }

  /// Runs `continuation` with this task once it has ended, however it ended; at once if it already has.
  /// Continuations run in the order they were attached.
  void ContinueWith(std::function<void(const Task&)> continuation) const {
    if (!state || !continuation) return;
    if (state->status != TaskStatus::Pending) {
      continuation(*this);
      return;
    }
    // The stored continuation must not own the task it is stored in: a task that never ends (its wait
    // dropped by a reset, its source gone) would then keep itself alive for good.
    std::weak_ptr<detail::TaskState<T>> weak = state;
    state->continuations.push_back([weak, continuation] {
      if (auto alive = weak.lock()) continuation(Task(std::move(alive)));
    });
  }

 private:
  template <class>
  friend class CompletionSource;
  explicit Task(std::shared_ptr<detail::TaskState<T>> s) : state(std::move(s)) {}

  std::shared_ptr<detail::TaskState<T>> state;
};

}  // namespace Platform::Async

#include "Platform/Async/CompletionSource.h"

namespace Platform::Async {

template <class T>
Task<T> Task<T>::FromResult(T value) {
  CompletionSource<T> source;
  source.TrySetResult(std::move(value));
  return source.task();
}

template <class T>
Task<T> Task<T>::FromCanceled() {
  CompletionSource<T> source;
  source.TrySetCanceled();
  return source.task();
}

template <class T>
Task<T> Task<T>::FromException(std::exception_ptr error) {
  CompletionSource<T> source;
  source.TrySetException(std::move(error));
  return source.task();
}

}  // namespace Platform::Async
