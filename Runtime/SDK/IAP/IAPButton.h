#pragma once
// A purchase button of one product, in menus and purchase popups. When it starts it asks the purchase
// service to bind it; once bound it shows the price (or the owned text) and the reward amounts, and a
// click buys: a money product through the store, a gold product with the gold balance.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Rx/Disposable.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Text.h"
#include "Runtime/SDK/IAP/IAPProduct.h"
#include "Runtime/SDK/IAP/IAPRewardPlace.h"

namespace Vorn::SDK::IAP {

class IAPButton : public Platform::Component {
 public:
  // Set by the scene builder.
  std::shared_ptr<IAPProduct> product;
  Platform::Ref<Platform::UI::Text> buttonTxt;  // may be empty
  std::vector<IAPRewardPlace> rewardPlaces;

  const std::shared_ptr<IAPProduct>& Product() const { return product; }
  /// Kept for the scene data; nothing sets or runs it.
  std::function<void(const std::string&)>& OnInit() { return _onInit; }

  /// Asks to be bound (IAPEvents::BindIAPButton), when the purchase service listens.
  void Start() override;
  void OnDestroyed() override;

  /// Once, unless owned: binds the click, shows the reward amounts and the transaction state.
  void Initilize(bool isOwned, const std::string& price);
  /// Shows the price, or the owned text for an owned non-consumable; a gold product shows its gold
  /// price. An empty price keeps the one shown. Does nothing once owned.
  void SetTransactionState(bool isOwned, const std::string& price);

  bool IsOwned() const { return _isOwned; }
  bool IsInitialized() const { return _isInitialized; }
  const std::string& Price() const { return _price; }
  /// The button clicked (found among this object's children on first use).
  Platform::UI::Button* Button();

 private:
  void OnClick();
  void SetAmounts();

  Platform::Rx::CompositeDisposable _disposables;
  Platform::Ref<Platform::UI::Button> _button;
  std::string _price = "$0.01";
  bool _isOwned = false;
  bool _isInitialized = false;
  std::function<void(const std::string&)> _onInit;
};

}  // namespace Vorn::SDK::IAP
