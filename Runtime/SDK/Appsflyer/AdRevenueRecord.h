#pragma once
// What the attribution SDK is told about one ad's revenue: the network that filled it, our mediation
// platform, the revenue in US dollars and a text map of country, ad unit, format and placement.

#include <string>

#include "Platform/Sdk/Ads/AdRecords.h"
#include "Platform/Sdk/Attribution/Attribution.h"

namespace Vorn::SDK::Appsflyer {

struct AdRevenueRecord {
  /// The name the attribution SDK knows our ads-mediation platform by.
  static inline const char* kMediationNetwork = "vorn_mediation";
  static inline const char* kCurrency = "USD";

  Platform::Sdk::Attribution::AdRevenueData data;
  Platform::Sdk::Attribution::TextMap additional;

  /// The record of `ad`, whatever its format; `countryCode` is the ads-mediation SDK's.
  static AdRevenueRecord From(const Platform::Sdk::Ads::AdInfo& ad, const std::string& countryCode);
};

}  // namespace Vorn::SDK::Appsflyer
