#pragma once
// Grants what a purchase brings: gold, or the end of interstitial and banner ads. A store purchase is
// granted once, by its transaction id (PurchaseLedger), whichever way it arrives: published by the
// service, or handed over later as a cached purchase.

#include <memory>

#include "Platform/DI/Resolver.h"
#include "Platform/Rx/Disposable.h"
#include "Runtime/Events/IAPEvents.h"
#include "Runtime/SDK/IAP/IIAPService.h"
#include "Runtime/SDK/IAP/PurchaseLedger.h"

namespace Vorn::SDK::IAP {

class IAPView;

class IAPPresenter {
 public:
  IAPPresenter(std::shared_ptr<IIAPService> service, std::shared_ptr<IAPView> view,
               std::shared_ptr<PurchaseLedger> ledger);
  /// The game container's way in (the resolver is not kept).
  explicit IAPPresenter(Platform::DI::Resolver& resolver);
  ~IAPPresenter();
  IAPPresenter(const IAPPresenter&) = delete;
  IAPPresenter& operator=(const IAPPresenter&) = delete;

  /// Subscribes the purchase, cached-purchase and buying-panel messages.
  void Initialize();
  /// Removes the subscriptions.
  void Dispose();

  void GiveReward(const std::shared_ptr<Events::IAPEvents::OnPurchased>& onPurchased);
  void InsideGive(const std::shared_ptr<Events::IAPEvents::OnGiveCachedReward>& cached);

 private:
  void Grant(const Events::IAPEvents::OnPurchased& purchase);
  void OnGetBuyingObject(Platform::Ref<Platform::SceneObject> panel);

  std::shared_ptr<IIAPService> iAPService;
  std::shared_ptr<IAPView> iAPView;
  std::shared_ptr<PurchaseLedger> ledger;
  Platform::Rx::CompositeDisposable _disposables;
  bool subscribed = false;
};

}  // namespace Vorn::SDK::IAP
