/*
 * Listens on the bus for paid ads and forwards them to the attribution SDK as an AdRevenueRecord.
 * The subscribed flag pairs Initialize with Dispose, so either may be repeated, and a disposed
 * service can be started again.
 */
#include "Runtime/SDK/Appsflyer/AppsFlyerAdRevenueService.h"

#include "Platform/Sdk/Ads/AdsSdk.h"
#include "Platform/Sdk/Attribution/Attribution.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/SDK/Appsflyer/AdRevenueRecord.h"

namespace Vorn::SDK::Appsflyer {

using Events::VornBus;

// Ends the subscription made with this pointer even if Dispose was not called before.
AppsFlyerAdRevenueService::~AppsFlyerAdRevenueService() { Dispose(); }

void AppsFlyerAdRevenueService::Initialize() {
  if (subscribed) return;
  subscribed = true;
  VornBus::Subscribe(this, &AppsFlyerAdRevenueService::OnAdRevenuePaid);
}

void AppsFlyerAdRevenueService::Dispose() {
  if (!subscribed) return;
  subscribed = false;
  VornBus::Unsubscribe(this, &AppsFlyerAdRevenueService::OnAdRevenuePaid);
}

void AppsFlyerAdRevenueService::OnAdRevenuePaid(const std::shared_ptr<Events::AdEvents::OnAdRevenuePaid>& message) {
  if (!message || !message->AdInfo()) return;
  // The country code is read at each payment, not kept from the start.
  const auto record =
      AdRevenueRecord::From(*message->AdInfo(), Platform::Sdk::Ads::AdsSdk::Configuration().countryCode);
  Platform::Sdk::Attribution::Tracker::LogAdRevenue(record.data, record.additional);
}

}  // namespace Vorn::SDK::Appsflyer
