#pragma once
// What the purchase service knows of one loaded product once the store has started: its price text,
// whether it is owned, the buttons bound to it, and the store purchases of it that no purchase
// presenter has granted yet (handed over at the next bind of one of its buttons).

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Platform/Scene/Ref.h"
#include "Runtime/SDK/IAP/IAPButton.h"
#include "Runtime/SDK/IAP/IAPProduct.h"
#include "Runtime/SDK/IAP/PurchaseLedger.h"

namespace Vorn::SDK::IAP {

/// A store purchase waiting for its grant. It is handed over with the response's price text.
struct CachedPurchase {
  std::string transactionId;
};

class ProductInfoResponse {
 public:
  ProductInfoResponse(std::shared_ptr<IAPProduct> ofProduct, std::string priceText, bool owned)
      : product(std::move(ofProduct)), price(std::move(priceText)), isOwned(owned) {}

  std::shared_ptr<IAPProduct> product;
  std::string price;
  bool isOwned = false;
  std::optional<std::vector<Platform::Ref<IAPButton>>> buttonItems;  // made at the first bind
  std::vector<CachedPurchase> _cachedTransactions;                  // in publish order

  /// Lists `button` unless it is listed already.
  void AddButton(const Platform::Ref<IAPButton>& button);
  /// Stores `owned`, initializes every listed button, then hands over each cached purchase that
  /// `ledger` has not granted (IAPEvents::OnGiveCachedReward) and empties the cache.
  void Init(bool owned, const PurchaseLedger& ledger);
  /// Every listed button shows the transaction state.
  void SetTransaction();
  /// The same; named apart for the bound products, which never cache a purchase.
  void SetOnlyTransaction() { SetTransaction(); }
  bool HasButtons() const;
};

}  // namespace Vorn::SDK::IAP
