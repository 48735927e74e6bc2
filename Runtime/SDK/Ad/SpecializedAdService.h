#pragma once
// Counters kept beside the ads: purchases of the no-ads and infinite-ticket packs as they happen,
// and resets of the view counters once they reach their thresholds.

#include <array>

#include "Platform/DI/EntryPoints.h"
#include "Runtime/SDK/Ad/ISpecializedAdService.h"
#include "Runtime/SDK/IAP/IAPEnums.h"

namespace Vorn::SDK::Ad {

class SpecializedAdService : public ISpecializedAdService, public Platform::DI::IDisposable {
 public:
  ~SpecializedAdService() override;

  /// Subscribes to the no-ads and infinite-ticket purchases (once).
  void Initialize() override;
  /// Does nothing.
  void CheckSpendValuesOnMainPage() override;
  /// Sets WatchedInterstatialCount to 0 once it has reached the first threshold.
  void OnWatchedInterstitial() override;
  /// Unless the infinite skip is owned, sets PressedRVCount to 0 once it has reached the second threshold.
  void OnWatchedRV() override;
  /// Counts a market purchase: a whole package, or a gold or diamond package.
  void OnMarketPurchase(bool isWholePackage, IAP::IAPEnums::IAPItemName iAPItem);

  /// Stops hearing the purchases.
  void Dispose() override;

 private:
  void OnNoAdsPurchased();
  void OnInfiniteTicketPurchased();

  std::array<int, 2> tresholds{0, 0};
  bool subscribed_ = false;
};

}  // namespace Vorn::SDK::Ad
