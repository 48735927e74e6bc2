#pragma once
// The purchase service: starts the store, buys products and processes the store's purchases.

#include <functional>
#include <memory>
#include <string>

#include "Platform/Scene/Fwd.h"
#include "Platform/Scene/Ref.h"
#include "Runtime/SDK/IAP/IAPProduct.h"

namespace Vorn::SDK::IAP {

class IIAPService {
 public:
  virtual ~IIAPService() = default;
  /// The panel shown while a purchase runs; empty when none was given.
  virtual Platform::Ref<Platform::SceneObject> BuyingLoadingPanel() const = 0;
  virtual void SetBuyingLoadingPanel(Platform::Ref<Platform::SceneObject> panel) = 0;
  /// Loads the products and starts the store; `loadCallback` is answered once, false when the store
  /// could not start.
  virtual void Initialize(std::function<void(bool)> loadCallback) = 0;
  /// Buys a product, with money through the store or with gold.
  virtual void BuyProductId(std::shared_ptr<IAPProduct> iAPProduct) = 0;
  virtual void OnProductInit(const std::string& productId) = 0;
  virtual void OnProductPurchased(const std::string& productId) = 0;
};

}  // namespace Vorn::SDK::IAP
