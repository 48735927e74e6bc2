#pragma once
// Enumerations of the purchase records.

namespace Vorn::SDK::IAP {

enum class IAPProductType { Gold = 0, Diamond = 1, Ticket = 2, NoAds = 3, InfiniteTicket = 4, Energy = 5 };

// The store's kind of product; only whether it is consumable matters to the game.
enum class StoreProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

struct IAPEnums {
  IAPEnums() = delete;

  enum class PurchaseType { Money = 0, Gold = 1 };
  enum class IAPItemName { RemoveAds = 0, Diamond = 1, Gold = 2, SkipItTicket = 3, BadmanPack = 4, RobotPack = 5 };
};

}  // namespace Vorn::SDK::IAP
