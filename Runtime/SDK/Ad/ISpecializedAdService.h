#pragma once
// Purchase and view counters kept beside the ads, started with the game scene.

namespace Vorn::SDK::Ad {

class ISpecializedAdService {
 public:
  virtual ~ISpecializedAdService() = default;
  /// Starts counting the no-ads and infinite-ticket purchases.
  virtual void Initialize() = 0;
  virtual void CheckSpendValuesOnMainPage() = 0;
  virtual void OnWatchedInterstitial() = 0;
  virtual void OnWatchedRV() = 0;
};

}  // namespace Vorn::SDK::Ad
