#pragma once
// Reports the revenue of every ad to the attribution SDK.

namespace Vorn::SDK::Appsflyer {

class IAppsFlyerAdRevenueService {
 public:
  virtual ~IAppsFlyerAdRevenueService() = default;
  /// Starts listening for ad revenue.
  virtual void Initialize() = 0;
};

}  // namespace Vorn::SDK::Appsflyer
