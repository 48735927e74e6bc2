#pragma once
// The store-purchasing stand-in: the game registers its products and starts the store with a
// listener; once started it reaches the products through the controller (look-up with localized
// price, purchase, confirming a pending purchase) and restores through the store family's extension.
// The sandbox ("store") holds the catalogue, the outcomes, the delays and the receipt key; the
// account (paid but unconfirmed purchases, owned products; Account.h) is kept in a file in the data
// folder, so a purchase the game did not confirm is handed over again at the next start, as a real
// store does. Transaction ids are random, unique without that file, as a real store's are.

#include <functional>
#include <string>
#include <vector>

#include "Platform/Sdk/Event.h"
#include "Platform/Sdk/Store/StoreListener.h"
#include "Platform/Sdk/Store/StoreTypes.h"

namespace Platform::Sdk::Store {

/// The products to register, as a configuration builder collects them.
struct StoreConfiguration {
  std::vector<ProductEntry> products;
  StoreConfiguration& AddProduct(const std::string& id, ProductType type) {
    products.push_back({id, type});
    return *this;
  }
};

/// Reached once the store has started.
class StoreConnection {
 public:
  /// The product of that id, or null when it was not registered.
  Product* WithId(const std::string& id);
  const std::vector<Product>& All() const;
  void InitiatePurchase(const Product& product);
  void InitiatePurchase(const std::string& productId);
  /// Ends the purchase (by its transaction id) that the listener left pending.
  void ConfirmPendingPurchase(const Product& product);
  /// The transaction ids the store still holds for the account (tests and inspection).
  std::vector<std::string> PendingTransactions() const;
};

using RestoreCallback = std::function<void(bool success, const std::string& message)>;

class GoogleStoreExtensions {
 public:
  void RestoreTransactions(RestoreCallback done);
};

class OtherStoreExtensions {
 public:
  void RestoreTransactions(RestoreCallback done);
};

class StoreExtensions {
 public:
  GoogleStoreExtensions& GoogleStore();
  OtherStoreExtensions& OtherStore();
};

class Purchasing {
 public:
  /// The store the standard module picks on this device ("GooglePlay", from the sandbox).
  static std::string SelectedStoreName();
  /// Starts the store; the end is reported to `listener` (which must outlive the store's use).
  static void Initialize(StoreListener* listener, const StoreConfiguration& configuration);
  static bool IsInitialized();
  /// The file the store keeps the player's account in (held purchases, owned products).
  static std::string AccountFilePath();

  /// Every purchase that went through, as a transaction observer sees it.
  static inline Event<const Product&> OnTransactionCompleted;

  /// Forgets everything (Player::Reset calls it).
  static void Reset();
};

}  // namespace Platform::Sdk::Store
