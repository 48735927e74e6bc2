// Purchase buttons over the store stand-in: a gold product is settled with the gold balance, an owned
// product's buttons (and those of the products bought with it) show the owned text and only say so
// when clicked, and a money product the store does not price keeps the button's own price.

#include "Runtime/Game/Resource/ResourceManager.h"
#include "Tests/Runtime/SDK/IAP/IAPFixture.h"

namespace IAPTest {
namespace {

using PurchaseButton = IAPFixture;
using Vorn::Game::Resource::ResourceManager;

TEST_F(PurchaseButton, AGoldProductIsPaidWithGoldWhenTheBalanceCoversItAndOwnsNothing) {
  struct Case {
    const char* name;
    int balance;
    bool bought;
  };
  // The no-ads-for-gold product costs 25000 gold and brings no gold of its own.
  for (const Case& c : {Case{"exactly the price", 25000, true}, Case{"one short", 24999, false}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    Start();
    IAPButton* button = AddButton(kNoAdsForGold);
    ASSERT_TRUE(button->IsInitialized());
    EXPECT_EQ(button->buttonTxt->text(), "25000") << "a gold product shows its gold price";
    ResourceManager::SetGold(c.balance);
    toasts.clear();

    ASSERT_TRUE(button->Button()->Click());
    EXPECT_EQ(Data().GoldCount, c.bought ? 0 : c.balance);
    EXPECT_EQ(Data().IsAdActive, !c.bought);
    EXPECT_EQ(noAdsPublished, c.bought ? 1 : 0);
    EXPECT_EQ(toasts, std::vector<std::string>{Text(c.bought ? IAPTexts::Purchased : IAPTexts::NotEnoughGold)});
    ASSERT_EQ(purchases.size(), c.bought ? 1u : 0u);
    if (c.bought) {
      EXPECT_TRUE(purchases[0]->DontSentAnalytics()) << "no analytics purchase for gold";
    }
    EXPECT_EQ(Platform::Sdk::CallLog::Count("Store", "InitiatePurchase"), 0) << "the store is not asked";
    // A gold purchase changes no ownership: the button can buy again.
    EXPECT_FALSE(Data().Products[kNoAdsForGold]);
    EXPECT_FALSE(button->IsOwned());
  }
}

TEST_F(PurchaseButton, ABoughtNonConsumableShowsOwnedOnItsButtonsAndThoseOfItsBoundProducts) {
  Start();
  IAPButton* starter = AddButton(kStarter);
  IAPButton* starterAgain = AddButton(kStarter);
  IAPButton* noAds = AddButton(kNoAds);
  IAPButton* gold = AddButton(kGoldSmall);
  EXPECT_EQ(noAds->buttonTxt->text(), "$2.99");

  ASSERT_TRUE(starter->Button()->Click());
  Platform::Player::RunFor(0.3);
  EXPECT_TRUE(Data().Products[kStarter]);
  EXPECT_TRUE(Data().Products[kNoAds]) << "the starter pack owns the no-ads product with it";
  for (IAPButton* button : {starter, starterAgain, noAds}) {
    EXPECT_TRUE(button->IsOwned());
    EXPECT_EQ(button->buttonTxt->text(), Text(IAPTexts::Owned));
  }
  EXPECT_FALSE(gold->IsOwned());
  EXPECT_EQ(gold->buttonTxt->text(), "$0.99");

  // An owned button only says so; the store is not asked again.
  toasts.clear();
  ASSERT_TRUE(noAds->Button()->Click());
  EXPECT_EQ(toasts, std::vector<std::string>{Text(IAPTexts::AlreadyOwned)});
  Platform::Player::RunFor(0.3);
  EXPECT_EQ(Platform::Sdk::CallLog::Count("Store", "InitiatePurchase"), 1);
}

TEST_F(PurchaseButton, AMoneyProductTheStoreDoesNotPriceKeepsTheButtonsOwnPrice) {
  PatchStore({{"catalogue", json::array({{{"id", kNoAds}, {"priceText", "$2.99"}}})}});
  Start();
  EXPECT_EQ(AddButton(kGoldSmall)->buttonTxt->text(), "$0.01");
  EXPECT_EQ(AddButton(kNoAds)->buttonTxt->text(), "$2.99");
}

}  // namespace
}  // namespace IAPTest
