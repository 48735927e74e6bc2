/*
 * Derives the strip's visibility from two flags, one following the context and one the no-ads
 * purchase. Initialize reads both starting values, the event handlers each update one, and all of
 * them end in Apply. The handlers use this object and its view, so Dispose has to run before
 * either goes away.
 */
#include "Runtime/Game/Component/RemoveBanner/RemoveBannerPresenter.h"

#include "Runtime/Data/DataView.h"
#include "Runtime/Events/ContextEvents.h"
#include "Runtime/Events/IAPEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Extensions/ButtonExtensions.h"
#include "Runtime/Game/Component/RemoveBanner/RemoveBannerView.h"
#include "Runtime/Game/Context/VornContext.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Component::RemoveBanner {

using Context::GameContext;
using Events::VornBus;

RemoveBannerPresenter::RemoveBannerPresenter(RemoveBannerView& view) : removeBannerView(view) {}

void RemoveBannerPresenter::Initialize() {
  _disposables.Add(Extensions::ButtonExtensions::AddObservableClickEvent(removeBannerView.closeBtn.get(),
                                                                         [this] { OnBuyButtonClicked(); }));
  VornBus::Subscribe(Events::IAPEvents::ON_NOADS_PURCHASED, this, &RemoveBannerPresenter::OnPurchased);
  VornBus::Subscribe(Events::ContextEvents::ON_CONTEXT_CHANGE, this, &RemoveBannerPresenter::OnContextChange);
  // The context changes before this subscription went to earlier subscribers: read the stack itself.
  _isInLevel = Context::VornContext::CurrentContextType() == GameContext::Inlevel;
  // Inactive ads in the saved data count as purchased, so an earlier purchase keeps the strip
  // hidden from the start.
  _isPurchased = !Data::DataView::Data().IsAdActive;
  Apply();
}

void RemoveBannerPresenter::Dispose() {
  _disposables.Dispose();
  VornBus::Unsubscribe(Events::IAPEvents::ON_NOADS_PURCHASED, this, &RemoveBannerPresenter::OnPurchased);
  VornBus::Unsubscribe(Events::ContextEvents::ON_CONTEXT_CHANGE, this, &RemoveBannerPresenter::OnContextChange);
}

void RemoveBannerPresenter::OnBuyButtonClicked() {
  if (!removeBannerView.removeAdsProduct) {
    Utils::VornLogger::LogError("The remove-ads strip has no product set; nothing is bought");
    return;
  }
  VornBus::Publish(Events::IAPEvents::BUY, removeBannerView.removeAdsProduct);
}

void RemoveBannerPresenter::OnPurchased() {
  // The handlers never clear this flag, so returning to a level does not bring the strip back.
  _isPurchased = true;
  Apply();
}

void RemoveBannerPresenter::OnContextChange(GameContext context) {
  // A change to any other context hides the strip until Inlevel is reported again.
  _isInLevel = context == GameContext::Inlevel;
  Apply();
}

void RemoveBannerPresenter::Apply() {
  // In a level with ads still active the strip shows; changing either condition hides it.
  if (removeBannerView.obj) removeBannerView.obj->SetActive(_isInLevel && !_isPurchased);
}

}  // namespace Vorn::Game::Component::RemoveBanner
