/*
 * Connects a scene button to one product. Start publishes a bind request carrying this button, and
 * Initilize, called by whoever binds it, hooks up the click and fills the texts.
 * SetTransactionState can refresh the price or ownership later, until the product is owned.
 * OnClick then chooses between the toast, the store request and the gold purchase.
 */
#include "Runtime/SDK/IAP/IAPButton.h"

#include "Platform/Scene/SceneObject.h"
#include "Runtime/Events/IAPEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Extensions/ButtonExtensions.h"
#include "Runtime/Game/Resource/ResourceManager.h"
#include "Runtime/SDK/IAP/IAPTexts.h"
#include "Runtime/Utils/NumberUtils.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::SDK::IAP {

using Events::IAPEvents;
using Events::VornBus;

void IAPButton::Start() {
  if (!product) {
    Utils::VornLogger::LogError("IAPButton " + sceneObject()->name() + " has no product");
    return;
  }
  if (!VornBus::HasSubscriber<IAPEvents::BindIAPButton>()) return;
  VornBus::Publish(std::make_shared<IAPEvents::BindIAPButton>(IAPEvents::BindIAPButton{product->productId, this}));
}

// Drops the click handler, which holds a bare this.
void IAPButton::OnDestroyed() { _disposables.Dispose(); }

Platform::UI::Button* IAPButton::Button() {
  if (!_button) _button = sceneObject()->GetInChildren<Platform::UI::Button>(true);
  return _button.get();
}

void IAPButton::Initilize(bool isOwned, const std::string& price) {
  // A second run would add another click handler, and one click would then buy twice.
  if (_isOwned || _isInitialized) return;
  if (auto* button = Button()) {
    _disposables.Add(Extensions::ButtonExtensions::AddObservableClickEvent(button, [this] { OnClick(); }));
  }
  SetAmounts();
  SetTransactionState(isOwned, price);
  _isInitialized = true;
}

void IAPButton::SetAmounts() {
  if (!product) return;
  for (const IAPReward& reward : product->rewards) {
    for (IAPRewardPlace& place : rewardPlaces) {
      // Each reward goes to the first place of its type; a reward without a place is not shown.
      if (place.rewardType != reward.rewardType) continue;
      if (place.rewardTxt) place.rewardTxt->SetText(Utils::NumberUtils::FormatWithSperator(reward.amount));
      break;
    }
  }
}

void IAPButton::SetTransactionState(bool isOwned, const std::string& price) {
  if (_isOwned) return;
  if (!price.empty()) _price = price;
  // Consumables never become owned, even when isOwned is true, so they can be bought again.
  _isOwned = product && !product->IsConsumable() && isOwned;
  if (!buttonTxt) return;
  buttonTxt->SetText(_isOwned ? Game::Localization::LocalizatorService::Localize(IAPTexts::Owned) : _price);
  if (product && product->purchaseType == IAPEnums::PurchaseType::Gold) {
    buttonTxt->SetText(std::to_string(product->goldPrice));
  }
}

void IAPButton::OnClick() {
  if (_isOwned) {
    IAPTexts::Toast(IAPTexts::AlreadyOwned);
    return;
  }
  if (!_isInitialized || !product) return;
  if (product->purchaseType == IAPEnums::PurchaseType::Money) {
    VornBus::Publish(IAPEvents::BUY, product);
    return;
  }
  // A balance equal to the price is enough: 100 gold buys a product priced 100, 99 does not.
  if (Game::Resource::ResourceManager::Gold() >= product->goldPrice) {
    IAPTexts::Toast(IAPTexts::Purchased);
    VornBus::Publish(std::make_shared<IAPEvents::OnPurchased>(product->productId, "", "", product, true));
  } else {
    IAPTexts::Toast(IAPTexts::NotEnoughGold);
  }
}

}  // namespace Vorn::SDK::IAP
