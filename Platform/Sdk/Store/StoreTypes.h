#pragma once
// The records of the store-purchasing stand-in: products, purchase results and failure reasons.

#include <string>
#include <vector>

namespace Platform::Sdk::Store {

enum class ProductType { Consumable = 0, NonConsumable = 1, Subscription = 2 };

struct ProductEntry {
  std::string id;
  ProductType type = ProductType::Consumable;
};

struct ProductMetadata {
  std::string localizedPriceString;  // "$2.99"
  double localizedPrice = 0;
  std::string isoCurrencyCode;       // "USD"
  std::string localizedTitle;
  std::string localizedDescription;
};

struct Product {
  ProductEntry definition;
  ProductMetadata metadata;
  bool availableToPurchase = false;
  bool hasReceipt = false;
  std::string transactionID;
  std::string receipt;
};

enum class InitializationFailureReason { PurchasingUnavailable, NoProductsAvailable, AppNotKnown };

enum class PurchaseFailureReason {
  PurchasingUnavailable,
  ExistingPurchasePending,
  ProductUnavailable,
  SignatureInvalid,
  UserCancelled,
  PaymentDeclined,
  DuplicateTransaction,
  Unknown,
};

struct PurchaseFailureDescription {
  std::string productId;
  PurchaseFailureReason reason = PurchaseFailureReason::Unknown;
  std::string message;
};

/// What the listener answers to a purchase: done, or keep it pending until ConfirmPendingPurchase.
enum class PurchaseResult { Complete, Pending };

struct Purchase {
  const Product& purchasedProduct;
};

/// Names of the enumerations, for logs.
const char* ToString(InitializationFailureReason reason);
const char* ToString(PurchaseFailureReason reason);

}  // namespace Platform::Sdk::Store
