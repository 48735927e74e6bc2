/*
 * Fills the popup by two routes: answers to its own two requests, and messages pushed over the
 * bus. Both routes meet in ShowVideoAmount and ShowIcon, so an amount or icon looks the same
 * however it came. Bus handlers are cut off by unsubscribing, while request answers are cut off by
 * the alive token, since an answer cannot be unsubscribed.
 */
#include "Runtime/Game/Component/IAPPopup/IAPVideoPopupPresenter.h"

#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Sprite.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Extensions/ButtonExtensions.h"
#include "Runtime/Game/Component/IAPPopup/IAPVideoPopupView.h"
#include "Runtime/Utils/BubbleWrap.h"
#include "Runtime/Utils/NumberUtils.h"

namespace Vorn::Game::Component::IAPPopup {

using Events::ButtonEvents;
using Events::CountdownEvents;
using Events::ResourceEvents;
using Events::VornBus;

// The view is moved into popupView first and Kind() is then read through the member; this relies
// on popupView being declared before kind in the class.
IAPVideoPopupPresenter::IAPVideoPopupPresenter(std::shared_ptr<IAPVideoPopupView> view)
    : popupView(std::move(view)), kind(IAPVideoKindInfo::Of(popupView->Kind())) {}

// Dispose may already have run through the container; the second call finds subscribed false and
// stops early.
IAPVideoPopupPresenter::~IAPVideoPopupPresenter() { Dispose(); }

void IAPVideoPopupPresenter::Initialize() {
  if (subscribed) return;
  subscribed = true;
  // Subscribing comes before the two requests, so a change published while they are being answered
  // is not missed.
  VornBus::Subscribe(this, &IAPVideoPopupPresenter::OnSendResourceChange);
  VornBus::Subscribe(this, &IAPVideoPopupPresenter::OnVidAmountChange);
  VornBus::Subscribe(CountdownEvents::ON_CHANGE, this, &IAPVideoPopupPresenter::OnCountdownChange);

  if (kind.writesCountText && popupView->countTxt) {
    popupView->countTxt->SetText(Utils::NumberUtils::FormatWithSperator(Data::DataView::Data().VideoGoldReward));
  }
  if (kind.asksButtonFirst) {
    AskForVideoAmount();
    AskForIcon();
  } else {
    AskForIcon();
    AskForVideoAmount();
  }
  if (auto* button = popupView->videoBtn.get()) {
    // The click handler captures the topic pointer alone, not the presenter, so it does not depend
    // on this object's lifetime.
    const Events::Topic<>* topic = kind.clickTopic;
    _disposables.Add(Extensions::ButtonExtensions::AddObservableClickEvent(button, [topic] { VornBus::Publish(*topic); }));
  }
}

void IAPVideoPopupPresenter::Dispose() {
  // Dropping the only strong reference makes each weak.lock() in a pending answer fail. It comes
  // before the early return, so it also happens when Initialize never ran.
  alive.reset();
  if (!subscribed) return;
  subscribed = false;
  VornBus::Unsubscribe(this, &IAPVideoPopupPresenter::OnSendResourceChange);
  VornBus::Unsubscribe(this, &IAPVideoPopupPresenter::OnVidAmountChange);
  VornBus::Unsubscribe(CountdownEvents::ON_CHANGE, this, &IAPVideoPopupPresenter::OnCountdownChange);
  _disposables.Dispose();
}

// The answers may come at any time, even after this presenter is gone: they hold only a weak token.
void IAPVideoPopupPresenter::AskForVideoAmount() {
  auto request = std::make_shared<ButtonEvents::OnGetOne>();
  request->ResType = kind.videoResource;
  std::weak_ptr<int> weak = alive;
  request->OnGet = [this, weak](int current, int, const std::string& formatted, float width) {
    // The inner lambda borrows the answer's arguments by reference, so it has to run before OnGet
    // returns.
    BubbleWrap::Execute([&] {
      if (weak.lock()) ShowVideoAmount(current, formatted, width);
    });
  };
  VornBus::Publish(request);
}

void IAPVideoPopupPresenter::AskForIcon() {
  auto request = std::make_shared<ResourceEvents::OnGetOne>();
  request->Type = Resource::ResourceType::Ticket;
  std::weak_ptr<int> weak = alive;
  request->OnGet = [this, weak](int, const std::string&, std::shared_ptr<const Platform::Sprite> icon) {
    BubbleWrap::Execute([&] {
      if (weak.lock()) ShowIcon(icon);
    });
  };
  VornBus::Publish(request);
}

void IAPVideoPopupPresenter::ShowVideoAmount(int currentAmount, const std::string& formattedAmount, float width) {
  if (auto* text = popupView->vidTxt.get()) {
    text->SetText(formattedAmount);
    if (auto* rect = text->sceneObject()->Get<Platform::UI::RectTransform>()) {
      // Only the width follows the text; the height is kept.
      rect->SetSizeDelta({width, rect->sizeDelta().y});
    }
  }
  // The object shows only when nothing is left: an amount of 0 shows it, 3 hides it.
  if (auto* object = popupView->vidObj.get()) object->SetActive(currentAmount <= 0);
}

void IAPVideoPopupPresenter::ShowIcon(const std::shared_ptr<const Platform::Sprite>& icon) {
  if (!icon) return;  // no icon: each image keeps its sprite
  for (const auto& image : popupView->vidImgs) {
    if (image) image->SetSprite(icon->name());
  }
}

void IAPVideoPopupPresenter::OnSendResourceChange(const std::shared_ptr<ResourceEvents::OnSendResourceChange>& message) {
  if (message && message->Type == Resource::ResourceType::Ticket) ShowIcon(message->IconSprite);
}

void IAPVideoPopupPresenter::OnVidAmountChange(const std::shared_ptr<ButtonEvents::OnVidAmountChange>& message) {
  if (message && message->ResType == kind.videoResource) {
    ShowVideoAmount(message->CurrentAmount, message->formattedAmount, message->sizeDeltaX);
  }
}

void IAPVideoPopupPresenter::OnCountdownChange(const std::tuple<std::string, Events::TimeSpan, std::string>& change) {
  if (std::get<0>(change) != kind.countdownKey) return;
  // The countdown writes to the same text as the amount, so whichever arrives last is what the
  // player sees.
  if (auto* text = popupView->vidTxt.get()) text->SetText(std::get<2>(change));
}

}  // namespace Vorn::Game::Component::IAPPopup
