#pragma once
// Reports the revenue of every ad, whatever its format, to the attribution SDK, once started.

#include <memory>

#include "Platform/DI/EntryPoints.h"
#include "Runtime/Events/AdEvents.h"
#include "Runtime/SDK/Appsflyer/IAppsFlyerAdRevenueService.h"

namespace Vorn::SDK::Appsflyer {

class AppsFlyerAdRevenueService : public IAppsFlyerAdRevenueService, public Platform::DI::IDisposable {
 public:
  AppsFlyerAdRevenueService() = default;
  ~AppsFlyerAdRevenueService() override;
  AppsFlyerAdRevenueService(const AppsFlyerAdRevenueService&) = delete;
  AppsFlyerAdRevenueService& operator=(const AppsFlyerAdRevenueService&) = delete;

  /// Subscribes `AdEvents.OnAdRevenuePaid` (once, however often it is called).
  void Initialize() override;
  /// Unsubscribes.
  void Dispose() override;

 private:
  void OnAdRevenuePaid(const std::shared_ptr<Events::AdEvents::OnAdRevenuePaid>& message);

  bool subscribed = false;
};

}  // namespace Vorn::SDK::Appsflyer
