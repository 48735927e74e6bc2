#pragma once
// A product that can be bought, with money through the store or with gold, and what it grants. The
// products are data assets: JSON resources under "Products/Active", read with from_json below.
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "Runtime/SDK/IAP/IAPEnums.h"

namespace Vorn::SDK::IAP {

struct IAPReward {
  IAPProductType rewardType = IAPProductType::Gold;
  int amount = 0;
};

struct IAPProduct {
  std::string productId;                      // the store's id, the key everywhere
  std::vector<std::string> bindedProductIds;  // owned together with this one; empty when none
  StoreProductType productType = StoreProductType::Consumable;
  IAPEnums::PurchaseType purchaseType = IAPEnums::PurchaseType::Money;
  int goldPrice = 0;
  std::vector<IAPReward> rewards;

  bool IsConsumable() const { return productType == StoreProductType::Consumable; }
};

/// Reads an asset. Throws std::invalid_argument naming the field when a field is missing (only
/// "bindedProductIds" may be left out), of the wrong kind, an enumeration value is unknown, or a price
/// or amount is negative or does not fit an int: such an asset is not loaded.
void from_json(const nlohmann::json& j, IAPProduct& product);

}  // namespace Vorn::SDK::IAP
