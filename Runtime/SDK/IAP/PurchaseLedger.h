#pragma once
// Grants each store purchase once, by its transaction id. The ids granted are kept in the saved game
// state (DataModel.GrantedTransactions), each with the product it granted, beside what they granted,
// so one save writes both: a purchase the store hands over again, after a restart or from a second
// path, finds its id and is not granted twice. Purchases without a transaction id (gold purchases)
// are granted every time.

#include <functional>
#include <string>
#include <vector>

namespace Vorn::SDK::IAP {

class PurchaseLedger {
 public:
  using Listener = std::function<void(const std::string& transactionId)>;

  /// True when the purchase of that id has been granted (an empty id never is).
  bool IsGranted(const std::string& transactionId) const;
  /// True when the id has been granted for a product other than `productId`: then it is not the same
  /// purchase. (A grant recorded without its product matches every product.)
  bool IsGrantedForAnother(const std::string& transactionId, const std::string& productId) const;
  /// Runs `grant` and records the id with `productId`, unless the id is recorded already; true when
  /// it ran. The listeners hear every id recorded, after `grant`.
  bool Grant(const std::string& transactionId, const std::string& productId, const std::function<void()>& grant);
  /// Adds a listener for ids as they are recorded; the id removes it.
  int AddListener(Listener listener);
  void RemoveListener(int id);

 private:
  std::vector<std::pair<int, Listener>> listeners;
  int nextId = 1;
};

}  // namespace Vorn::SDK::IAP
