/*
 * Splits one ad's report into typed revenue data and a text map with the details around it.
 */
#include "Runtime/SDK/Appsflyer/AdRevenueRecord.h"

namespace Vorn::SDK::Appsflyer {

AdRevenueRecord AdRevenueRecord::From(const Platform::Sdk::Ads::AdInfo& ad, const std::string& countryCode) {
  AdRevenueRecord record;
  record.data.monetizationNetwork = ad.networkName;
  record.data.mediationNetwork = kMediationNetwork;
  record.data.currencyIso4217Code = kCurrency;
  // The amount is copied without conversion, so it must already be in kCurrency.
  record.data.eventRevenue = ad.revenue;
  record.additional = {{"country", countryCode},
                       {"ad_unit", ad.adUnitId},
                       {"ad_type", ad.adFormat},
                       {"placement", ad.placement}};
  return record;
}

}  // namespace Vorn::SDK::Appsflyer
