#pragma once
// A product that can be bought, with money through the store or with gold, and what it grants.
#include <string>
#include <vector>

#include "Runtime/SDK/IAP/IAPEnums.h"

namespace Vorn::SDK::IAP {

struct IAPReward {
  IAPProductType rewardType = IAPProductType::Gold;
  int amount = 0;
};

struct IAPProduct {
  std::string productId;                  // the store's id, the key everywhere
  std::vector<std::string> bindedProductIds;  // owned together with this one; empty when none
  StoreProductType productType = StoreProductType::Consumable;
  IAPEnums::PurchaseType purchaseType = IAPEnums::PurchaseType::Money;
  int goldPrice = 0;
  std::vector<IAPReward> rewards;
};

}  // namespace Vorn::SDK::IAP
