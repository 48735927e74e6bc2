/*
 * Checks that store purchases made while no presenter listens, or cut off by a failed save, are
 * paid exactly once. The path runs from the store through the bus to the presenter, which grants
 * the reward, and then to a save, after which the store gets its confirmation. Until then the
 * store keeps the purchase and can hand it over again, and the saved transaction ids stop a second
 * payment. Buttons take part because binding one also hands over waiting purchases.
 */
#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/RectTransform.h"
#include "Runtime/SDK/IAP/IAPButton.h"
#include "Tests/Runtime/SDK/IAP/IAPFixture.h"

namespace IAPTest {
namespace {

class CachedPurchase : public IAPFixture {
 protected:
  /// A button of `productId` in the scene, bound when it starts.
  IAPButton* AddButton(const std::string& productId) {
    auto* rect = Platform::UI::CreateElement("Button " + productId);
    rect->sceneObject()->AddComponent<Platform::UI::Button>();
    auto* button = rect->sceneObject()->AddComponent<IAPButton>();
    // Product and text have to be set before the step below, because the button binds when it
    // starts.
    button->product = Product(productId);
    button->buttonTxt = rect->sceneObject()->AddComponent<Platform::UI::Text>();
    Platform::Player::Step();
    return button;
  }

  /// Three gold packs bought while no presenter listens.
  void BuyThreeUnheard() {
    Start(false);
    for (int i = 0; i < 3; ++i) Buy(kGoldSmall);
    ASSERT_EQ(Data().GoldCount, 0);
    ASSERT_EQ(StorePending().size(), 3u) << "nothing is confirmed before it is granted and saved";
  }
};

TEST_F(CachedPurchase, PurchasesNoPresenterHeardArePaidOnceEachWhicheverWayComesFirst) {
  enum class Order { PresenterThenButton, ButtonThenPresenter, OnlyTheBind };
  for (Order order : {Order::PresenterThenButton, Order::ButtonThenPresenter, Order::OnlyTheBind}) {
    SCOPED_TRACE(static_cast<int>(order));
    // Gives each order a new store account, bus and model, since the loop runs inside a single
    // test.
    TearDown();
    SetUp();
    BuyThreeUnheard();
    IAPButton* button = nullptr;
    if (order == Order::PresenterThenButton) {
      StartPresenter();  // the bus hands over what it kept for the first listener
      EXPECT_EQ(Data().GoldCount, 3000);
      button = AddButton(kGoldSmall);
    } else if (order == Order::ButtonThenPresenter) {
      // The purchases have now been handed over more than once before anyone grants them, so the
      // presenter must pay by transaction and not by message: 3000 gold, not 6000.
      button = AddButton(kGoldSmall);  // hands them over again, still to nobody
      StartPresenter();
    } else {
      // Others took what the bus kept (as the analytics take the purchases in the game); the bind of
      // a button is left to hand them over.
      const auto taker = Vorn::Events::HandlerId::Unique();
      VornBus::Subscribe<IAPEvents::OnGiveCachedReward>(taker, [](const auto&) {});
      VornBus::Unsubscribe<IAPEvents::OnGiveCachedReward>(taker);
      VornBus::Subscribe<IAPEvents::OnPurchased>(taker, [](const auto&) {});
      VornBus::Unsubscribe<IAPEvents::OnPurchased>(taker);
      StartPresenter();
      EXPECT_EQ(Data().GoldCount, 0);
      button = AddButton(kGoldSmall);
    }
    EXPECT_EQ(Data().GoldCount, 3000);
    EXPECT_EQ(Data().GrantedTransactions.size(), 3u);
    ASSERT_FALSE(handedOver.empty());
    for (const auto& cached : handedOver) {
      EXPECT_EQ(cached->Price(), "$0.99") << "handed over with the price its buttons show";
      EXPECT_FALSE(cached->DontSentAnalytics());
    }
    EXPECT_TRUE(StorePending().empty()) << "each confirmed after its save";
    ASSERT_EQ(pendingAtSave.size(), 3u);
    // The store still holds 3, then 2, then 1 purchases at the three saves. So each save runs
    // before its own purchase is confirmed, and each confirmation comes before the next save.
    for (std::size_t i = 0; i < pendingAtSave.size(); ++i) EXPECT_EQ(pendingAtSave[i].size(), 3 - i);
    EXPECT_EQ(savedModel->GoldCount, 3000);
    ASSERT_TRUE(button->IsInitialized());
    EXPECT_EQ(button->Price(), "$0.99") << "a consumable keeps showing its price";
    EXPECT_FALSE(button->IsOwned());

    // Another button of the product binds: nothing is handed over twice.
    AddButton(kGoldSmall);
    EXPECT_EQ(Data().GoldCount, 3000);
  }
}

TEST_F(CachedPurchase, ARunThatDiesBeforeTheSaveGetsThePurchaseAgainAndPaysItOnce) {
  struct Case {
    const char* name;
    bool writesThenFails;
  };
  // In the first case nothing was written, so the next run starts without the gold and has to pay
  // 1000. In the second the written model already holds the gold and the transaction, so the
  // hand-over must only be confirmed. Both end at 1000.
  for (const Case c : {Case{"killed before the save", false}, Case{"killed after the save, before the confirm", true}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Start();
    saveFails = !c.writesThenFails;
    saveWritesThenFails = c.writesThenFails;
    Buy(kGoldSmall);
    EXPECT_EQ(Data().GoldCount, 1000) << "granted in memory";
    ASSERT_EQ(StorePending().size(), 1u) << "not confirmed";
    // Remembered so that the next run can be checked for the same transaction, not merely the same
    // amount.
    const std::string transaction = StorePending()[0];

    saveFails = saveWritesThenFails = false;
    Restart(false);  // handed over at the store's start, before the game scene's presenter listens
    StartPresenter();
    EXPECT_EQ(Data().GoldCount, 1000);
    EXPECT_TRUE(Data().GrantedTransactions.count(transaction));
    EXPECT_TRUE(StorePending().empty());
    EXPECT_EQ(savedModel->GoldCount, 1000);

    // A third run shows that the confirmation was final: the gold is unchanged and the store has
    // no purchase to confirm.
    Restart();
    EXPECT_EQ(Data().GoldCount, 1000);
    EXPECT_EQ(Platform::Sdk::CallLog::Count("Store", "ConfirmPendingPurchase"), 0) << "nothing left to hand over";
  }
}

TEST_F(CachedPurchase, ANoAdsPurchaseHandedOverAtTheStartIsGrantedOnceAndOwnedFromThen) {
  // The store already holds this purchase when it starts, without any Buy in this run.
  PatchStore({{"pendingAtStart", {kNoAds}}});
  Start(false);
  EXPECT_FALSE(Data().Products[kNoAds]) << "not owned before it is granted";
  StartPresenter();
  EXPECT_FALSE(Data().IsAdActive);
  EXPECT_TRUE(Data().Products[kNoAds]);
  EXPECT_EQ(noAdsPublished, 1);
  IAPButton* button = AddButton(kNoAds);
  EXPECT_TRUE(button->IsOwned());
  EXPECT_EQ(button->buttonTxt->text(), Text(IAPTexts::Owned));
  // Binding the button shows ownership but must not grant again, so the count stays at 1.
  EXPECT_EQ(noAdsPublished, 1);
}

}  // namespace
}  // namespace IAPTest
