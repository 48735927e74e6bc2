#pragma once
// The in-level strip offering the no-ads purchase, as set on the game scene: the strip, its buy button
// and the product it buys. Registers itself and its presenter.

#include <memory>

#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"
#include "Platform/UI/Button.h"
#include "Runtime/Game/RegisterModule.h"
#include "Runtime/SDK/IAP/IAPProduct.h"

namespace Vorn::Game::Component::RemoveBanner {

class RemoveBannerView : public RegisterModule {
 public:
  // Set by the scene builder.
  Platform::Ref<Platform::SceneObject> obj;  // the strip
  Platform::Ref<Platform::UI::Button> closeBtn;  // buys the product
  std::shared_ptr<SDK::IAP::IAPProduct> removeAdsProduct;

  /// Adds the view and RemoveBannerPresenter (singleton).
  void Register(Platform::DI::ScopeBuilder& builder) override;
};

}  // namespace Vorn::Game::Component::RemoveBanner
