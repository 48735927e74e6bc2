#include "Runtime/SDK/Cloud/CloudService.h"

#include <exception>
#include <utility>

#include "Platform/Async/MainThread.h"
#include "Platform/Async/Worker.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::SDK::Cloud {

namespace Core = Platform::Sdk::Cloud;
using Utils::VornLogger;

namespace {

// The worker must not write the game's log itself: the line is handed to the main thread.
void ReportFailure(const std::string& what) {
  Platform::MainThread::Post([what] { VornLogger::LogWarning("Cloud services did not start: " + what); });
}

}  // namespace

CloudService::CloudService()
    : CloudService([](const Core::CoreOptions& options) { Core::ServicesCore::Initialize(options); }) {}

CloudService::CloudService(StartCore startCore) : _environment(kEnvironment), _startCore(std::move(startCore)) {}

CloudService::~CloudService() { Dispose(); }

void CloudService::Initialize() {
  if (_started.valid()) return;
  auto done = std::make_shared<std::promise<void>>();
  _started = done->get_future();
  Core::CoreOptions options;
  options.SetEnvironmentName(_environment);
  auto job = [done, options, start = _startCore] {
    try {
      if (start) start(options);
    } catch (const std::exception& e) {
      ReportFailure(e.what());
    } catch (...) {
      ReportFailure("unknown error");
    }
    done->set_value();
  };
  try {
    Platform::Worker::Run(std::move(job));
  } catch (const std::exception& e) {
    // The job never ran, so nothing will set the promise; there is nothing to wait for.
    _started = {};
    VornLogger::LogWarning(std::string("Cloud services did not start: ") + e.what());
  }
}

void CloudService::Dispose() {
  if (_started.valid()) _started.wait();
}

}  // namespace Vorn::SDK::Cloud
