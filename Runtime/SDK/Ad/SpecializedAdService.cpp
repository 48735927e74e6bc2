/*
 * Keeps purchase and view counters in the shared data object that DataView hands out. No-ads and
 * infinite-ticket purchases arrive through the bus between Initialize and Dispose, while the other
 * counters change through direct calls.
 */
#include "Runtime/SDK/Ad/SpecializedAdService.h"

#include "Runtime/Data/DataView.h"
#include "Runtime/Events/IAPEvents.h"
#include "Runtime/Events/VornBus.h"

namespace Vorn::SDK::Ad {

using Events::IAPEvents;
using Events::VornBus;
using ItemName = IAP::IAPEnums::IAPItemName;

// The bus was given this object's address, so the subscriptions must end before the object does.
SpecializedAdService::~SpecializedAdService() { Dispose(); }

void SpecializedAdService::Initialize() {
  // The flag keeps a repeated Initialize from subscribing again, which would count one purchase
  // twice.
  if (subscribed_) return;
  subscribed_ = true;
  VornBus::Subscribe(IAPEvents::ON_NOADS_PURCHASED, this, &SpecializedAdService::OnNoAdsPurchased);
  VornBus::Subscribe(IAPEvents::ON_INFINITETICKET_PURCHASED, this, &SpecializedAdService::OnInfiniteTicketPurchased);
}

void SpecializedAdService::Dispose() {
  if (!subscribed_) return;
  subscribed_ = false;
  VornBus::Unsubscribe(IAPEvents::ON_NOADS_PURCHASED, this, &SpecializedAdService::OnNoAdsPurchased);
  VornBus::Unsubscribe(IAPEvents::ON_INFINITETICKET_PURCHASED, this, &SpecializedAdService::OnInfiniteTicketPurchased);
}

void SpecializedAdService::CheckSpendValuesOnMainPage() {}

void SpecializedAdService::OnWatchedInterstitial() {
  auto& data = Data::DataView::Data();
  if (data.WatchedInterstatialCount >= tresholds[0]) data.WatchedInterstatialCount = 0;
}

void SpecializedAdService::OnWatchedRV() {
  auto& data = Data::DataView::Data();
  if (data.InfiniteSkip_Sold) return;
  if (data.PressedRVCount >= tresholds[1]) data.PressedRVCount = 0;
}

// The whole-package flag wins over the item: a whole package passed with Gold raises only the
// whole-package count beside the total. An item that is neither Gold nor Diamond raises the total
// alone.
void SpecializedAdService::OnMarketPurchase(bool isWholePackage, ItemName iAPItem) {
  auto& data = Data::DataView::Data();
  ++data.MarketPurchaseCount;
  if (isWholePackage) {
    ++data.PurchasedGoldDiamondWholePackage;
  } else if (iAPItem == ItemName::Gold) {
    ++data.PurchasedGoldPackages;
  } else if (iAPItem == ItemName::Diamond) {
    ++data.PurchasedDiamondPackages;
  }
}

void SpecializedAdService::OnNoAdsPurchased() {
  auto& data = Data::DataView::Data();
  ++data.MarketPurchaseCount;
  ++data.PurchasedAdRemovePackage;
}

void SpecializedAdService::OnInfiniteTicketPurchased() {
  auto& data = Data::DataView::Data();
  ++data.MarketPurchaseCount;
  ++data.PurchasedSkipItTicket;
}

}  // namespace Vorn::SDK::Ad
