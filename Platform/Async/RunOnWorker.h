#pragma once
// Runs work on the worker thread and hands its result (or its error) back to the main thread: the
// returned task ends during a later frame's drain of the main-thread queue.

#include <exception>
#include <type_traits>
#include <utility>
#include <variant>

#include "Platform/Async/CompletionSource.h"
#include "Platform/Async/MainThread.h"
#include "Platform/Async/Worker.h"

namespace Platform::Async {

/// `work` must touch no game state; only its result crosses back.
template <class F, class R = std::invoke_result_t<F>>
auto RunOnWorker(F work) -> Task<std::conditional_t<std::is_void_v<R>, std::monostate, R>> {
  using Value = std::conditional_t<std::is_void_v<R>, std::monostate, R>;
  CompletionSource<Value> source;
  Worker::Run([source, work = std::move(work)]() mutable {
    try {
      if constexpr (std::is_void_v<R>) {
        work();
        MainThread::Post([source] { source.TrySetResult(); });
      } else {
        MainThread::Post([source, value = work()]() mutable { source.TrySetResult(std::move(value)); });
      }
    } catch (...) {
      MainThread::Post([source, error = std::current_exception()] { source.TrySetException(error); });
    }
  });
  return source.task();
}

}  // namespace Platform::Async
