/*
 * Fills the purchase interface without a store: the loading panel is kept and returned, the start
 * is answered inside the call, and the other methods are empty.
 */
#include "Runtime/SDK/IAP/TemporaryIAPService.h"

#include <utility>

namespace Vorn::SDK::IAP {

Platform::Ref<Platform::GameObject> TemporaryIAPService::BuyingLoadingPanel() const { return buyingLoadingPanel; }

void TemporaryIAPService::SetBuyingLoadingPanel(Platform::Ref<Platform::GameObject> panel) {
  buyingLoadingPanel = std::move(panel);
}

void TemporaryIAPService::Initialize(std::function<void(bool)> loadCallback) {
  // Calling an empty std::function would throw, hence the test.
  if (loadCallback) loadCallback(false);
}

void TemporaryIAPService::BuyProductId(std::shared_ptr<IAPProduct>) {}

void TemporaryIAPService::OnProductInit(const std::string&) {}

void TemporaryIAPService::OnProductPurchased(const std::string&) {}

}  // namespace Vorn::SDK::IAP
