#pragma once
// Temporary purchase service: answers its start at once and is replaced by the real service. No store
// runs, so its start reports false and nothing is ever bought.

#include <functional>
#include <memory>
#include <string>

#include "Runtime/SDK/IAP/IIAPService.h"

namespace Vorn::SDK::IAP {

class TemporaryIAPService : public IIAPService {
 public:
  Platform::Ref<Platform::GameObject> BuyingLoadingPanel() const override;
  void SetBuyingLoadingPanel(Platform::Ref<Platform::GameObject> panel) override;
  /// Calls `loadCallback` with false at once, as a store that could not start.
  void Initialize(std::function<void(bool)> loadCallback) override;
  /// Does nothing: the product is not purchased and no purchase message is published.
  void BuyProductId(std::shared_ptr<IAPProduct> iAPProduct) override;
  void OnProductInit(const std::string& productId) override;
  void OnProductPurchased(const std::string& productId) override;

 private:
  Platform::Ref<Platform::GameObject> buyingLoadingPanel;
};

}  // namespace Vorn::SDK::IAP
