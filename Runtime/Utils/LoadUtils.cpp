/*
 * Reads whole files on the worker and localization text on the main thread, and hands the outcome
 * back as a task or an observable. Both file loaders share ReadWholeFile, which reports failure by
 * throwing. The two task loaders pass through LogFailure, while the observable one bypasses it and
 * hands its error to the observer instead.
 */
#include "Runtime/Utils/LoadUtils.h"

#include <exception>

#include "Platform/Async/CompletionSource.h"
#include "Platform/Async/Forget.h"
#include "Platform/Async/RunOnWorker.h"
#include "Platform/Storage/FileSystem.h"

namespace Vorn::Utils {
namespace {

using Platform::Async::CompletionSource;
using Platform::Async::Task;

std::string ReadWholeFile(const std::string& path) {
  std::string error;
  auto text = Platform::Storage::ReadAllText(path, &error);
  if (!text) {
    // Existence is asked only after the read has failed, to choose the exception type.
    // FileNotFoundError derives from std::runtime_error, so one handler for the base type catches
    // both.
    if (!Platform::Storage::Exists(path)) throw FileNotFoundError(error);
    throw std::runtime_error(error);
  }
  return *text;
}

/// The same result as `task`, with a failure logged once on the way.
Task<std::string> LogFailure(const Task<std::string>& task) {
  CompletionSource<std::string> relay;
  // The relay is captured by value because this function returns without waiting for the task.
  // Cancellation is passed on as cancellation and is not logged.
  task.ContinueWith([relay](const Task<std::string>& ended) {
    if (ended.IsSucceeded()) {
      relay.TrySetResult(ended.Result());
    } else if (ended.IsFaulted()) {
      VornLogger::LogError("Error reading file: " + Platform::Async::ExceptionText(ended.Error()));
      relay.TrySetException(ended.Error());
    } else {
      relay.TrySetCanceled();
    }
  });
  return relay.task();
}

}  // namespace

Task<std::string> LoadUtils::LoadTextFileAsync(const std::string& filePath) {
  return LogFailure(Platform::Async::RunOnWorker([filePath] { return ReadWholeFile(filePath); }));
}

Task<std::string> LoadUtils::LoadJsonFromResourcesAsync(const std::string& fileName) {
  CompletionSource<std::string> loaded;
  // Both captures are copies, since the posted call runs after this function has returned.
  Platform::MainThread::Post([fileName, loaded] {
    if (auto text = Platform::Resources::LoadText("Localization/" + fileName)) {
      loaded.TrySetResult(*text);
    } else {
      loaded.TrySetException(
          std::make_exception_ptr(FileNotFoundError("JSON file not found in Resources/Localization: " + fileName)));
    }
  });
  return LogFailure(loaded.task());
}

Platform::Rx::Observable<std::string> LoadUtils::ReadTextFileAsync(const std::string& filePath) {
  using Observer = Platform::Rx::Observer<std::string>;
  // The read starts on subscription, so two subscribers cause two separate reads of the file.
  return Platform::Rx::Observable<std::string>::Create([filePath](std::shared_ptr<Observer> observer) {
    Platform::Async::RunOnWorker([filePath] { return ReadWholeFile(filePath); })
        .ContinueWith([observer](const Task<std::string>& ended) {
          if (ended.IsSucceeded()) {
            observer->onNext(ended.Result());
            observer->onCompleted();
          } else {
            observer->onError(Platform::Rx::Error{Platform::Async::ExceptionText(ended.Error())});
          }
        });
    // Nothing is cancelled on disposal: the worker read runs to its end.
    return Platform::Rx::Disposable([] {});
  });
}

}  // namespace Vorn::Utils
