#pragma once
// The attribution service, a component of the first scene that is also the object the attribution SDK
// reports to. Its start brings up the SDK, the purchase logging and the ad-revenue reporting; from the
// conversion data it passes "media_source", "af_status" and "campaign" on to product analytics as
// `AppsflyerEvents.OnConversionDataReceived`.

#include <memory>
#include <string>

#include "Platform/DI/Resolver.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Sdk/Attribution/Attribution.h"
#include "Runtime/Events/AdEvents.h"
#include "Runtime/SDK/Appsflyer/AppsFlyerPurchaseConnectorService.h"
#include "Runtime/SDK/Appsflyer/IAppsFlyerAdRevenueService.h"

namespace Vorn::SDK::Appsflyer {

class AppsflyerService : public Platform::Component, public Platform::Sdk::Attribution::ConversionListener {
 public:
  /// Every how many ad revenues the watched-ads event is sent.
  static constexpr int kWatchedEventEvery = 5;

  /// Set on the scene object.
  Platform::Ref<AppsFlyerPurchaseConnectorService> purchaseConnector;

  /// Filled in by the container: the ad-revenue reporting.
  void Construct(Platform::DI::Resolver& resolver);
  void Construct(std::shared_ptr<IAppsFlyerAdRevenueService> adRevenueService);

  /// Starts the SDK with the developer key `key` and the store's app id, then the purchase logging,
  /// then tracking, then the ad-revenue reporting. The key is handed to the SDK only, never logged.
  void Initialize(const std::string& key, const std::string& appID);

  /// Counts every ad revenue into `RVWatchedCount` and sends "watchedrewarded_<count>" at every fifth.
  /// Nothing in the game subscribes it.
  void SetSubscriptions();
  void SetUnSubscriptions();

  // Reports of the attribution SDK, on the main thread.
  /// Publishes the passed-on entries; text that is not a JSON object is logged and publishes nothing.
  void onConversionDataSuccess(const std::string& conversionData) override;
  void onConversionDataFail(const std::string& error) override;
  void onAppOpenAttribution(const std::string& attributionData) override;
  void onAppOpenAttributionFailure(const std::string& error) override;

  void OnDestroyed() override;

 private:
  void OnAdRevenuePaid(const std::shared_ptr<Events::AdEvents::OnAdRevenuePaid>& message);

  std::shared_ptr<IAppsFlyerAdRevenueService> adRevenueService;
  bool subscribed = false;
};

}  // namespace Vorn::SDK::Appsflyer
