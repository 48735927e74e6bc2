#pragma once
// Fire and forget: nobody waits for the task, so an error it ends with is written to the engine log.

#include <exception>
#include <string>

#include "Platform/Async/Task.h"

namespace Platform::Async {

/// The message of `error` ("unknown error" for one that is not a std::exception).
std::string ExceptionText(const std::exception_ptr& error);

/// Writes `error` as one engine error line (its message, or a generic text).
void LogException(std::exception_ptr error);

/// Lets `task` run on alone; if it faults, its error becomes an engine error line.
template <class T>
void Forget(const Task<T>& task) {
  task.ContinueWith([](const Task<T>& t) {
    if (t.IsFaulted()) LogException(t.Error());
  });
}

}  // namespace Platform::Async
