/*
 * Ties a product's buttons to its ownership and price, and passes waiting store purchases on as
 * bus messages. AddButton fills the list that Init and SetTransaction walk; both skip references
 * that have gone empty, and HasButtons counts only live ones.
 */
#include "Runtime/SDK/IAP/ProductInfoResponse.h"

#include <algorithm>

#include "Runtime/Events/IAPEvents.h"
#include "Runtime/Events/VornBus.h"

namespace Vorn::SDK::IAP {

void ProductInfoResponse::AddButton(const Platform::Ref<IAPButton>& button) {
  if (!buttonItems) buttonItems.emplace();
  if (std::find(buttonItems->begin(), buttonItems->end(), button) == buttonItems->end()) buttonItems->push_back(button);
}

void ProductInfoResponse::Init(bool owned, const PurchaseLedger& ledger) {
  isOwned = owned;
  if (buttonItems) {
    for (const auto& button : *buttonItems) {
      if (button) button->Initilize(isOwned, price);
    }
  }
  if (_cachedTransactions.empty()) return;
  SetTransaction();
  // The list is moved out and cleared before anything is published, so a handler that leads back
  // to Init finds no entry to hand over twice.
  const auto cached = std::move(_cachedTransactions);
  _cachedTransactions.clear();
  for (const CachedPurchase& purchase : cached) {
    if (ledger.IsGranted(purchase.transactionId)) continue;
    Events::VornBus::Publish(std::make_shared<Events::IAPEvents::OnGiveCachedReward>(
        product->productId, price, product, false, purchase.transactionId));
  }
}

void ProductInfoResponse::SetTransaction() {
  if (!buttonItems) return;
  for (const auto& button : *buttonItems) {
    if (button) button->SetTransactionState(isOwned, price);
  }
}

bool ProductInfoResponse::HasButtons() const {
  return buttonItems && std::any_of(buttonItems->begin(), buttonItems->end(), [](const auto& b) { return bool(b); });
}

}  // namespace Vorn::SDK::IAP
