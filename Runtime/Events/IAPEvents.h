#pragma once
// Topics and messages of purchases.
#include <memory>
#include <string>
#include <utility>

#include "Platform/Scene/Fwd.h"
#include "Runtime/Events/Topic.h"
#include "Runtime/SDK/IAP/IAPProduct.h"

namespace Vorn::SDK::IAP {
class IAPButton;
}

namespace Vorn::Events {

struct IAPEvents {
  IAPEvents() = delete;

  // The buying panel shown while a purchase runs.
  static constexpr Topic<Platform::Ref<Platform::SceneObject>> ON_GET_BUYINGOBJREFERENCE{
      "iap_events.on_get_buyingobjreference"};
  static constexpr Topic<std::shared_ptr<SDK::IAP::IAPProduct>> BUY{"iap_events.buy"};
  static constexpr Topic<> ON_NOADS_PURCHASED{"iap_events.on_noads_purchased"};
  static constexpr Topic<> ON_INFINITETICKET_PURCHASED{"iap_events.on_infiniteticket_purchased"};
  static constexpr Topic<> ON_RESTOREBUTTON_CLICKED{"iap_events.on_restorebutton_clicked"};

  // A purchase to grant. A store purchase carries its transaction id, by which it is granted once;
  // a gold purchase has none.
  class OnPurchased {
   public:
    OnPurchased(std::string productID, std::string price, std::string currency,
                std::shared_ptr<SDK::IAP::IAPProduct> product, bool dontSentAnalytics, std::string transactionID = {})
        : product_(std::move(product)),
          productID_(std::move(productID)),
          price_(std::move(price)),
          currency_(std::move(currency)),
          dontSentAnalytics_(dontSentAnalytics),
          transactionID_(std::move(transactionID)) {}

    const std::shared_ptr<SDK::IAP::IAPProduct>& Product() const { return product_; }
    const std::string& ProductID() const { return productID_; }
    const std::string& Price() const { return price_; }
    const std::string& Currency() const { return currency_; }
    bool DontSentAnalytics() const { return dontSentAnalytics_; }
    const std::string& TransactionID() const { return transactionID_; }

   private:
    std::shared_ptr<SDK::IAP::IAPProduct> product_;
    std::string productID_;
    std::string price_;
    std::string currency_;
    bool dontSentAnalytics_;
    std::string transactionID_;
  };

  // A store purchase that reached no purchase presenter, handed over later.
  class OnGiveCachedReward {
   public:
    OnGiveCachedReward(std::string productID, std::string price, std::shared_ptr<SDK::IAP::IAPProduct> product,
                       bool dontSentAnalytics, std::string transactionID = {})
        : product_(std::move(product)),
          productID_(std::move(productID)),
          price_(std::move(price)),
          dontSentAnalytics_(dontSentAnalytics),
          transactionID_(std::move(transactionID)) {}

    const std::shared_ptr<SDK::IAP::IAPProduct>& Product() const { return product_; }
    const std::string& ProductID() const { return productID_; }
    const std::string& Price() const { return price_; }
    bool DontSentAnalytics() const { return dontSentAnalytics_; }
    const std::string& TransactionID() const { return transactionID_; }

   private:
    std::shared_ptr<SDK::IAP::IAPProduct> product_;
    std::string productID_;
    std::string price_;
    bool dontSentAnalytics_;
    std::string transactionID_;
  };

  struct OnGetProductInfo {
    bool isOwned = false;
    std::string priceStr;
  };

  // A purchase button asking to be bound to its product. A template only so that this header can name the
  // button's handle without its full definition; use BindIAPButton.
  template <class ButtonRef = Platform::Ref<SDK::IAP::IAPButton>>
  struct BindIAPButtonOf {
    std::string productId;
    ButtonRef buttonItem;
  };
  using BindIAPButton = BindIAPButtonOf<>;
};

}  // namespace Vorn::Events
