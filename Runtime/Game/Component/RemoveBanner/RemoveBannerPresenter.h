#pragma once
// Shows the no-ads strip exactly while a level is played (the top context is Inlevel) and ads have not
// been bought; its button asks for the no-ads purchase.

#include "Platform/DI/EntryPoints.h"
#include "Platform/Rx/Disposable.h"
#include "Runtime/Game/Context/GameContext.h"

namespace Vorn::Game::Component::RemoveBanner {

class RemoveBannerView;

class RemoveBannerPresenter : public Platform::DI::IDisposable {
 public:
  explicit RemoveBannerPresenter(RemoveBannerView& view);

  /// Binds the button, subscribes to the no-ads purchase and the context changes, then reads the
  /// current context and the saved ads state and applies them.
  void Initialize();
  /// Ends the binding and the subscriptions.
  void Dispose() override;

  /// "iap_events.buy" with the strip's product; without a product it logs and buys nothing.
  void OnBuyButtonClicked();
  void OnPurchased();
  void OnContextChange(Context::GameContext context);

  bool IsInLevel() const { return _isInLevel; }
  bool IsPurchased() const { return _isPurchased; }

 private:
  void Apply();

  RemoveBannerView& removeBannerView;
  Platform::Rx::CompositeDisposable _disposables;
  bool _isInLevel = false;
  bool _isPurchased = false;
};

}  // namespace Vorn::Game::Component::RemoveBanner
