#pragma once
// Starts the cloud-services core that the store needs, on the worker thread, and does not wait for it:
// the start-up goes on at once and nothing is reported. Whatever the start throws is caught and logged.
// The start is waited for when the service is disposed (the root container ends), so no work of it
// outlives the service.

#include <functional>
#include <future>
#include <memory>
#include <string>

#include "Platform/DI/EntryPoints.h"
#include "Platform/Sdk/Cloud/ServicesCore.h"
#include "Runtime/SDK/Cloud/ICloudService.h"

namespace Vorn::SDK::Cloud {

class CloudService : public ICloudService, public Platform::DI::IDisposable {
 public:
  /// The environment the store's products live in.
  static inline const char* kEnvironment = "IAP";
  /// What starts the core; runs on the worker thread.
  using StartCore = std::function<void(const Platform::Sdk::Cloud::CoreOptions&)>;

  /// Starts the outside services core.
  CloudService();
  /// Starts the core with `startCore` in its place (tests).
  explicit CloudService(StartCore startCore);
  ~CloudService() override;
  CloudService(const CloudService&) = delete;
  CloudService& operator=(const CloudService&) = delete;

  /// Queues the start on the worker; returns at once. A second call does nothing.
  void Initialize() override;
  /// Waits until the start has run (at once when it has, or was never asked for).
  void Dispose() override;

  const std::string& Environment() const { return _environment; }

 private:
  std::string _environment;
  StartCore _startCore;
  std::future<void> _started;
};

}  // namespace Vorn::SDK::Cloud
