/*
 * Brings up attribution in a fixed order and relays the SDK's conversion report to the game. The
 * report's text goes through ConversionData::Read, and each entry that comes back becomes one bus
 * message. Construct has to run before Initialize, or ad-revenue reporting is left out. The ad
 * counter here has its own subscription, separate from that reporting, and Initialize does not
 * make it.
 */
#include "Runtime/SDK/Appsflyer/AppsflyerService.h"

#include <limits>

#include "Runtime/Data/DataView.h"
#include "Runtime/Events/AppsflyerEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/SDK/Appsflyer/ConversionData.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::SDK::Appsflyer {

using Events::VornBus;
using Platform::Sdk::Attribution::Tracker;
using Utils::VornLogger;

void AppsflyerService::Construct(Platform::DI::Resolver& resolver) {
  Construct(resolver.Resolve<IAppsFlyerAdRevenueService>());
}

void AppsflyerService::Construct(std::shared_ptr<IAppsFlyerAdRevenueService> service) {
  adRevenueService = std::move(service);
}

void AppsflyerService::Initialize(const std::string& key, const std::string& appID) {
  // Registers this object as the listener before StartSDK runs; OnDestroyed takes it off again.
  Tracker::InitSDK(key, appID, this);
  if (auto* connector = purchaseConnector.get()) {
    connector->Initialize();
  } else {
    VornLogger::LogWarning("Attribution: no purchase connector on the scene; purchases are not logged");
  }
  Tracker::StartSDK();
  // Without a service this step is skipped with no log line, unlike the missing connector above.
  if (adRevenueService) adRevenueService->Initialize();
}

void AppsflyerService::SetSubscriptions() {
  if (subscribed) return;
  subscribed = true;
  VornBus::Subscribe(this, &AppsflyerService::OnAdRevenuePaid);
}

void AppsflyerService::SetUnSubscriptions() {
  if (!subscribed) return;
  subscribed = false;
  VornBus::Unsubscribe(this, &AppsflyerService::OnAdRevenuePaid);
}

void AppsflyerService::OnAdRevenuePaid(const std::shared_ptr<Events::AdEvents::OnAdRevenuePaid>&) {
  auto& data = Data::DataView::Data();
  // Stops counting at the largest int, since adding one more would be signed overflow.
  if (data.RVWatchedCount == std::numeric_limits<int>::max()) return;
  data.RVWatchedCount += 1;
  // A count going from 4 to 5 sends "watchedrewarded_5" with "watched" set to "5"; going from 5 to
  // 6 sends nothing.
  if (data.RVWatchedCount % kWatchedEventEvery != 0) return;
  const std::string count = std::to_string(data.RVWatchedCount);
  Tracker::SendEvent("watchedrewarded_" + count, {{"watched", count}});
}

void AppsflyerService::onConversionDataSuccess(const std::string& conversionData) {
  // A text too long to read is not written to the log either.
  if (conversionData.size() <= ConversionData::kMaxTextSize) Tracker::Log("onConversionDataSuccess", conversionData);
  std::string error;
  const auto entries = ConversionData::Read(conversionData, error);
  // The error text decides, not the list: a readable object with none of the keys gives no error
  // and publishes nothing.
  if (!error.empty()) {
    VornLogger::LogWarning("Attribution: " + error + "; nothing is passed on");
    return;
  }
  for (const auto& [key, value] : entries) {
    VornBus::Publish(std::make_shared<Events::AppsflyerEvents::OnConversionDataReceived>(key, value));
  }
}

// These three reports are dropped without a log line or a message.
void AppsflyerService::onConversionDataFail(const std::string&) {}
void AppsflyerService::onAppOpenAttribution(const std::string&) {}
void AppsflyerService::onAppOpenAttributionFailure(const std::string&) {}

void AppsflyerService::OnDestroyed() {
  SetUnSubscriptions();
  Tracker::RemoveListener(this);
}

}  // namespace Vorn::SDK::Appsflyer
