#pragma once
// What the game gives the store-purchasing stand-in to hear from it. Every report comes on the main
// thread. The stand-in calls the forms with a message; by default they forward to the short forms.

#include <string>

#include "Platform/Sdk/Store/StoreTypes.h"

namespace Platform::Sdk::Store {

class StoreConnection;
class StoreExtensions;

class StoreListener {
 public:
  virtual ~StoreListener() = default;

  virtual void OnInitialized(StoreConnection& controller, StoreExtensions& extensions) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
  virtual void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) {
    (void)message;
    OnInitializeFailed(reason);
  }
  /// A purchase went through (or is handed over again at the start or by a restore).
  virtual PurchaseResult ProcessPurchase(const Purchase& purchase) = 0;
  virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;
  virtual void OnPurchaseFailed(const Product& product, const PurchaseFailureDescription& failure) {
    OnPurchaseFailed(product, failure.reason);
  }
  /// The purchase waits for approval outside the app; it comes through ProcessPurchase at a later start.
  virtual void OnPurchaseDeferred(const Product& product) { (void)product; }
};

}  // namespace Platform::Sdk::Store
