/*
 * Turns purchase messages from the bus into changes of the player's gold and ad state. A fresh
 * purchase and a cached one enter through different handlers, and both end in Grant, where the
 * shared ledger decides by transaction id whether the rewards are applied. The handlers listen
 * only between Initialize and Dispose, and the destructor disposes too. A separate message hands
 * the buying panel on to the service.
 */
#include "Runtime/SDK/IAP/IAPPresenter.h"

#include <limits>

#include "Platform/Scene/SceneObject.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Resource/ResourceManager.h"
#include "Runtime/SDK/IAP/IAPView.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::SDK::IAP {

using Events::IAPEvents;
using Events::VornBus;
using Game::Resource::ResourceManager;
using Utils::VornLogger;

namespace {

// A sum of gold that stops at the int's bounds instead of wrapping.
int AddGold(int balance, long long change) {
  // Widened before adding, so the sum itself cannot overflow an int: 2147483000 + 1000 gives
  // 2147484000, which is above 2147483647 and comes back as 2147483647.
  const long long sum = static_cast<long long>(balance) + change;
  if (sum > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (sum < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(sum);
}

}  // namespace

IAPPresenter::IAPPresenter(std::shared_ptr<IIAPService> service, std::shared_ptr<IAPView> view,
                           std::shared_ptr<PurchaseLedger> purchaseLedger)
    : iAPService(std::move(service)), iAPView(std::move(view)), ledger(std::move(purchaseLedger)) {
  if (!ledger) ledger = std::make_shared<PurchaseLedger>();
}

IAPPresenter::IAPPresenter(Platform::DI::Resolver& resolver)
    : IAPPresenter(resolver.Resolve<IIAPService>(), resolver.Resolve<IAPView>(), resolver.Resolve<PurchaseLedger>()) {}

IAPPresenter::~IAPPresenter() { Dispose(); }

void IAPPresenter::Initialize() {
  // The flag makes a repeated Initialize harmless: a second set of subscriptions would call each
  // handler twice per message. Dispose clears it, so the presenter can be started again.
  if (subscribed) return;
  subscribed = true;
  VornBus::Subscribe(this, &IAPPresenter::GiveReward);
  VornBus::Subscribe(this, &IAPPresenter::InsideGive);
  VornBus::Subscribe(IAPEvents::ON_GET_BUYINGOBJREFERENCE, this, &IAPPresenter::OnGetBuyingObject);
}

void IAPPresenter::Dispose() {
  if (!subscribed) return;
  subscribed = false;
  VornBus::Unsubscribe(this, &IAPPresenter::GiveReward);
  VornBus::Unsubscribe(this, &IAPPresenter::InsideGive);
  VornBus::Unsubscribe(IAPEvents::ON_GET_BUYINGOBJREFERENCE, this, &IAPPresenter::OnGetBuyingObject);
  _disposables.Dispose();
}

void IAPPresenter::GiveReward(const std::shared_ptr<IAPEvents::OnPurchased>& onPurchased) {
  if (onPurchased) Grant(*onPurchased);
}

void IAPPresenter::InsideGive(const std::shared_ptr<IAPEvents::OnGiveCachedReward>& cached) {
  // The product is read for its id just below, so a cached message without one is dropped here.
  if (!cached || !cached->Product()) return;
  Grant(IAPEvents::OnPurchased(cached->Product()->productId, cached->Price(), "", cached->Product(),
                               cached->DontSentAnalytics(), cached->TransactionID()));
}

void IAPPresenter::Grant(const IAPEvents::OnPurchased& purchase) {
  const auto& product = purchase.Product();
  if (!product) return;
  // The rewards are applied inside the callback, so the ledger controls whether they run at all. A
  // false result is taken to mean that this transaction was granted earlier.
  const bool granted = ledger->Grant(purchase.TransactionID(), product->productId, [&] {
    VornLogger::Log("IAP Purchased => " + product->productId);
    if (product->purchaseType == IAPEnums::PurchaseType::Gold) {
      // The price leaves before the rewards arrive: with 1000 gold, a price of 300 and a reward of
      // 50, the balance goes to 700 and then to 750.
      ResourceManager::SetGold(AddGold(ResourceManager::Gold(), -static_cast<long long>(product->goldPrice)));
    }
    for (const IAPReward& reward : product->rewards) {
      if (reward.rewardType == IAPProductType::Gold) {
        ResourceManager::SetGold(AddGold(ResourceManager::Gold(), reward.amount));
      } else if (reward.rewardType == IAPProductType::NoAds) {
        Data::DataView::Data().IsAdActive = false;
        VornLogger::LogError(std::string("AdService: ") + (Data::DataView::Data().IsAdActive ? "True" : "False"));
        // Published after the flag is cleared, so a listener that reads IsAdActive already finds
        // it false.
        VornBus::Publish(IAPEvents::ON_NOADS_PURCHASED);
      }
    }
  });
  if (!granted) VornLogger::Log("IAP: " + purchase.TransactionID() + " was granted already");
}

void IAPPresenter::OnGetBuyingObject(Platform::Ref<Platform::SceneObject> panel) {
  if (!iAPService) return;
  iAPService->SetBuyingLoadingPanel(panel);
  // The panel starts hidden; the service shows it when a buy begins.
  if (panel) panel->SetActive(false);
}

}  // namespace Vorn::SDK::IAP
