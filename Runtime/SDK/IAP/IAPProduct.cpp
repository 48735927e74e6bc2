/*
 * Reads one product from its JSON asset and refuses anything malformed by throwing. Small helpers
 * fetch a field, check its kind and range, and build the path that the error names. The result is
 * assembled in a local product and handed over only when every field has passed.
 */
#include "Runtime/SDK/IAP/IAPProduct.h"

#include <limits>
#include <stdexcept>

#include <nlohmann/json.hpp>

namespace Vorn::SDK::IAP {
namespace {

using nlohmann::json;

[[noreturn]] void Refuse(const std::string& field, const std::string& why) {
  throw std::invalid_argument(field + ": " + why);
}

// `path` is the prefix of the error text, so a missing amount in the second reward is reported as
// "rewards[1].amount: missing".
const json& Field(const json& j, const std::string& path, const char* name) {
  if (!j.is_object()) Refuse(path, "expected an object");
  const auto it = j.find(name);
  if (it == j.end()) Refuse(path + name, "missing");
  return *it;
}

// A whole number from `low` to `high`; a bool or a fraction is not one.
int Number(const json& value, const std::string& field, long long low, long long high) {
  if (!value.is_number_integer()) Refuse(field, "expected a whole number, got " + value.dump());
  // Large unsigned values are compared before the signed read: 18446744073709551615 read as a long
  // long would turn into -1 and be reported by the wrong test. The cast of `high` relies on it not
  // being negative.
  if (value.is_number_unsigned() && value.get<unsigned long long>() > static_cast<unsigned long long>(high)) {
    Refuse(field, "out of range: " + value.dump());
  }
  const long long n = value.get<long long>();
  if (n < low || n > high) Refuse(field, "out of range: " + value.dump());
  return static_cast<int>(n);
}

std::string Text(const json& value, const std::string& field) {
  if (!value.is_string()) Refuse(field, "expected a text, got " + value.dump());
  return value.get<std::string>();
}

constexpr long long kIntMax = std::numeric_limits<int>::max();

}  // namespace

void from_json(const json& j, IAPProduct& product) {
  IAPProduct read;
  read.productId = Text(Field(j, "", "productId"), "productId");
  if (read.productId.empty()) Refuse("productId", "empty");
  // An absent key and an explicit null both leave the list empty.
  if (const auto it = j.find("bindedProductIds"); it != j.end() && !it->is_null()) {
    if (!it->is_array()) Refuse("bindedProductIds", "expected an array");
    for (std::size_t i = 0; i < it->size(); ++i) {
      read.bindedProductIds.push_back(Text((*it)[i], "bindedProductIds[" + std::to_string(i) + "]"));
    }
  }
  // The range 0 to 2 matches the enumerators, which makes the cast valid. A new enumerator needs
  // the upper bound raised here, and likewise for the two enumerations below.
  read.productType = static_cast<StoreProductType>(Number(Field(j, "", "productType"), "productType", 0, 2));
  read.purchaseType =
      static_cast<IAPEnums::PurchaseType>(Number(Field(j, "", "purchaseType"), "purchaseType", 0, 1));
  read.goldPrice = Number(Field(j, "", "goldPrice"), "goldPrice", 0, kIntMax);
  const json& rewards = Field(j, "", "rewards");
  if (!rewards.is_array()) Refuse("rewards", "expected an array");
  for (std::size_t i = 0; i < rewards.size(); ++i) {
    const std::string path = "rewards[" + std::to_string(i) + "].";
    IAPReward reward;
    reward.rewardType =
        static_cast<IAPProductType>(Number(Field(rewards[i], path, "rewardType"), path + "rewardType", 0, 5));
    reward.amount = Number(Field(rewards[i], path, "amount"), path + "amount", 0, kIntMax);
    read.rewards.push_back(reward);
  }
  // Assigned last, so a throw above leaves the caller's product as it was.
  product = std::move(read);
}

}  // namespace Vorn::SDK::IAP
