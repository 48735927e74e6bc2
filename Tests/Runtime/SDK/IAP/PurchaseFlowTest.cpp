/*
 * Drives the purchase service against the sandbox store, from its start to the confirmation of a
 * purchase. A typical test patches the store, calls Start(), publishes a buy or restore on VornBus
 * and runs the player past the store's delays. It then compares the saved data, the toasts, the
 * recorded purchases and what the store still holds as pending. Patches that affect the start have
 * to be in place before Start(). Tests with a case table rebuild the fixture for each row, because
 * balance, toasts and store state would otherwise carry over.
 */
#include <clocale>
#include <limits>

#include "Platform/Device/Device.h"
#include "Platform/Log/Log.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Sdk/Store/Receipt.h"

#include "Tests/Runtime/SDK/IAP/IAPFixture.h"

namespace IAPTest {
namespace {

using PurchaseFlow = IAPFixture;

TEST_F(PurchaseFlow, TheStartIsAnsweredOnceWithTheStoresOutcome) {
  struct Case {
    const char* name;
    json store;
    bool expected;
  };
  const std::vector<Case> cases = {
      {"started", json::object(), true},
      {"unavailable, with a message", {{"initialize", "purchasingUnavailable"}}, false},
      {"app not known, reason only", {{"initialize", "appNotKnown"}, {"failuresWithMessage", false}}, false},
      {"nothing on sale", {{"catalogue", json::array()}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // GoogleTest has already run SetUp() once before the body, so each row first closes the
    // previous fixture. The last one is closed by GoogleTest's own TearDown().
    TearDown();
    SetUp();
    PatchStore(c.store);
    Start();
    // The extra second gives a late or second answer time to arrive; the comparison with a
    // one-element vector would then fail.
    Platform::Player::RunFor(1);
    EXPECT_EQ(answers, std::vector<bool>{c.expected});
    EXPECT_EQ(service->IsStoreStarted(), c.expected);
    // Every product is in the saved ownership map from the start, not owned.
    EXPECT_EQ(Data().Products.count(kNoAds), 1u);
    // The count above has to come first: indexing adds a missing entry as false, and this check
    // alone would pass without the product ever being saved.
    EXPECT_FALSE(Data().Products[kNoAds]);
  }
}

TEST_F(PurchaseFlow, PricesComeFromTheStoreAndGoldProductsShowTheirGoldPrice) {
  Start();
  ASSERT_NE(service->Response(kGoldSmall), nullptr);
  EXPECT_EQ(service->Response(kGoldSmall)->price, "$0.99");
  EXPECT_EQ(service->Response(kNoAds)->price, "$2.99");
  EXPECT_EQ(service->Response(kNoAdsForGold)->price, "25000");
  // The store's first logged call is the registration made during the start, and its first
  // argument carries the product ids.
  const auto registered = Platform::Sdk::CallLog::CallsTo("Store").at(0).args.at(0);
  EXPECT_EQ(registered.find(kNoAdsForGold), std::string::npos) << "gold products are not the store's";
}

TEST_F(PurchaseFlow, AStorePurchaseIsGrantedOnceSavedAndOnlyThenConfirmed) {
  Start();
  const int gold = Data().GoldCount;
  Buy(kGoldSmall);
  EXPECT_EQ(Data().GoldCount, gold + 1000);
  ASSERT_EQ(purchases.size(), 1u);
  // The purchase record splits price and currency, while the store's display text for the same
  // product is $0.99.
  EXPECT_EQ(purchases[0]->Price(), "0.99");
  EXPECT_EQ(purchases[0]->Currency(), "USD");
  EXPECT_FALSE(purchases[0]->DontSentAnalytics());
  const std::string transaction = purchases[0]->TransactionID();
  ASSERT_FALSE(transaction.empty());

  // The save that made it final happened while the store still held the purchase.
  ASSERT_EQ(saves, 1);
  // Shows the order of save and confirm. Confirming first would let a crash between the two lose a
  // purchase that was paid for.
  EXPECT_EQ(pendingAtSave[0], std::vector<std::string>{transaction});
  EXPECT_EQ(savedModel->GoldCount, gold + 1000);
  // The transaction id is stored in the same save as the gold, so neither can be on disk without
  // the other.
  EXPECT_TRUE(savedModel->GrantedTransactions.count(transaction));
  EXPECT_TRUE(StorePending().empty());
  EXPECT_EQ(toasts, std::vector<std::string>{Text(IAPTexts::Purchased)});
  EXPECT_FALSE(service->PurchaseInProgress());

  Buy(kGoldSmall);  // a consumable is bought again
  EXPECT_EQ(Data().GoldCount, gold + 2000);
}

TEST_F(PurchaseFlow, TheNoAdsPurchaseTurnsAdsOffOnceAndOwnsTheProduct) {
  Start();
  Buy(kNoAds);
  EXPECT_FALSE(Data().IsAdActive);
  EXPECT_TRUE(Data().Products[kNoAds]);
  EXPECT_EQ(noAdsPublished, 1);

  // The account owns it: a restore hands it over again and nothing more is granted.
  VornBus::Publish(IAPEvents::ON_RESTOREBUTTON_CLICKED);
  Platform::Player::RunFor(0.5);
  // Both counts run from the start of the test, so 1 stands for the original purchase and means
  // that the restore added nothing.
  EXPECT_EQ(noAdsPublished, 1);
  EXPECT_EQ(purchases.size(), 1u);
  EXPECT_EQ(toasts.back(), Text(IAPTexts::Restored));
}

TEST_F(PurchaseFlow, ABuyThatCannotGoThroughShowsTheFailureToastAndGrantsNothing) {
  struct Case {
    const char* name;
    json store;
    std::string product;
  };
  // The rows fail at different stages: the store never starts, the product cannot be bought or is
  // not listed, or the store refuses the purchase itself. The last row sends a reason without a
  // message, so the failure has to be handled without that text.
  const std::vector<Case> cases = {
      {"store down", {{"initialize", "purchasingUnavailable"}}, kGoldSmall},
      {"unavailable", {{"catalogue", json::array({{{"id", kGoldSmall}, {"available", false}}, {{"id", kNoAds}}})}},
       kGoldSmall},
      {"missing from the catalogue", {{"catalogue", json::array({{{"id", kNoAds}}})}}, kGoldSmall},
      {"cancelled", {{"purchase", "userCancelled"}}, kGoldSmall},
      {"declined, reason only", {{"purchase", "paymentDeclined"}, {"failuresWithMessage", false}}, kGoldSmall},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    PatchStore(c.store);
    Start();
    // Built by hand with nothing but the id, so the buy can be published without looking the
    // product up in the service.
    auto product = std::make_shared<IAPProduct>();
    product->productId = c.product;
    VornBus::Publish(IAPEvents::BUY, product);
    Platform::Player::RunFor(0.5);
    EXPECT_EQ(toasts, std::vector<std::string>{Text(IAPTexts::PurchaseFailed)});
    EXPECT_EQ(Data().GoldCount, 0);
    EXPECT_TRUE(purchases.empty());
    EXPECT_FALSE(service->PurchaseInProgress()) << "the next buy may go";
  }
}

TEST_F(PurchaseFlow, ASecondBuyWhileOneIsInProgressIsRefused) {
  Start();
  VornBus::Publish(IAPEvents::BUY, Product(kGoldSmall));
  // No player time passes between the two events, so the first purchase is still waiting for the
  // store.
  VornBus::Publish(IAPEvents::BUY, Product(kNoAds));
  EXPECT_EQ(toasts, std::vector<std::string>{Text(IAPTexts::PurchaseFailed)});
  Platform::Player::RunFor(0.5);
  EXPECT_EQ(Platform::Sdk::CallLog::Count("Store", "InitiatePurchase"), 1);
  EXPECT_EQ(Data().GoldCount, 1000);
  // Ads stay on after the first purchase has ended, so the refused buy was dropped and not queued
  // for later.
  EXPECT_TRUE(Data().IsAdActive);
  Buy(kNoAds);
  EXPECT_FALSE(Data().IsAdActive) << "once the first ended, a buy goes through";
}

TEST_F(PurchaseFlow, APurchaseWithAForgedReceiptOrOfAnUnknownProductIsNotGrantedAndStaysPending) {
  // Sets up two purchases that must not be granted: one the store holds from the start for a
  // product the game does not know, and one whose receipt will not match its signature.
  PatchStore({{"purchaseOutcomes", {{kGoldSmall, "forgedReceipt"}}}, {"pendingAtStart", {"com.vorn.retired"}}});
  Platform::Log::Capture log;
  Start();
  EXPECT_EQ(log.Count(Platform::Log::Level::Error, "unknown product com.vorn.retired"), 1);
  EXPECT_EQ(StorePending().size(), 1u) << "the retired product's purchase";
  Buy(kGoldSmall);
  EXPECT_EQ(Data().GoldCount, 0);
  EXPECT_TRUE(purchases.empty());
  // The retired product's purchase and the forged one, both still held.
  EXPECT_EQ(StorePending().size(), 2u);
  EXPECT_EQ(log.Count(Platform::Log::Level::Error, "fails its check"), 1);

  // Handed over again at the next start, and still refused.
  Restart();
  // A confirmed purchase leaves the store's pending list, so confirming a refused one would give
  // up the chance to settle it later.
  EXPECT_EQ(Platform::Sdk::CallLog::Count("Store", "ConfirmPendingPurchase"), 0);
  EXPECT_EQ(StorePending().size(), 2u);
  EXPECT_EQ(Data().GoldCount, 0);
}

// A purchase the account holds from an earlier run, with a receipt the key signs: granted only under
// the store its receipt names, and only when its id is not the ledger's for another product.
TEST_F(PurchaseFlow, AReceiptOfTheOtherStoreOrAnIdGrantedForAnotherProductIsNotConfirmed) {
  struct Case {
    const char* name;
    const char* storeInUse;
    bool grantedForAnother;
    const char* line;  // the error line; none when the purchase is granted
  };
  const Case cases[] = {
      {"the store in use, a new id", "GooglePlay", false, nullptr},
      {"a receipt of the other store", "AppleAppStore", false, "the receipt is of the store GooglePlay, not of AppleAppStore"},
      {"an id granted for another product", "GooglePlay", true, "was granted for another product"},
  };
  // One id is shared by the receipt, the store account and the ledger entry, so the rows differ
  // only in the store in use and in the ledger.
  const std::string id = "sandbox-transaction-held";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    // The receipt is signed for GooglePlay in every row; the second row changes the store in use,
    // not the receipt.
    const std::string receipt = Store::SignReceipt({"GooglePlay", id, kGoldSmall}, IAPSettings::Get().ReceiptKey);
    const json account{{"pending", {{{"productId", kGoldSmall}, {"transactionId", id}, {"receipt", receipt}}}}};
    // Written before Start(), so that the store finds the purchase already in the account when it
    // starts.
    ASSERT_TRUE(Platform::Storage::WriteAllTextAtomic(Store::Purchasing::AccountFilePath(), account.dump()));
    // Records the id as granted for the no-ads product, while the receipt is for the small gold
    // pack.
    if (c.grantedForAnother) Data().GrantedTransactions[id] = kNoAds;
    PatchStore({{"storeName", c.storeInUse}});
    // Has to exist before Start(), since held purchases are handed over and refused during the
    // start.
    Platform::Log::Capture log;
    Start();
    if (!c.line) {
      EXPECT_EQ(Data().GoldCount, 1000);
      EXPECT_TRUE(StorePending().empty());
      continue;
    }
    EXPECT_EQ(log.Count(Platform::Log::Level::Error, c.line), 1);
    EXPECT_EQ(Data().GoldCount, 0);
    EXPECT_TRUE(purchases.empty());
    EXPECT_EQ(StorePending(), std::vector<std::string>{id}) << "still held";
    EXPECT_EQ(Platform::Sdk::CallLog::Count("Store", "ConfirmPendingPurchase"), 0);
    // A refused purchase changes nothing, so nothing is saved either.
    EXPECT_EQ(saves, 0);
  }
}

TEST_F(PurchaseFlow, RestoreAnswersWithItsToastAndDoesNothingWhileTheStoreIsDown) {
  struct Case {
    const char* name;
    json store;
    std::vector<std::string> toasts;
    bool adsOff;
  };
  // A successful restore shows two toasts in this order: Purchased for the product handed over,
  // then Restored for the request. With the store down there is no toast at all, whereas a buy in
  // that state shows the failure toast.
  const std::vector<Case> cases = {
      {"restored", {{"owned", {kNoAds}}}, {Text(IAPTexts::Purchased), Text(IAPTexts::Restored)}, true},
      {"failed", {{"owned", {kNoAds}}, {"restoreSucceeds", false}}, {Text(IAPTexts::RestoreFailed)}, false},
      {"store down", {{"owned", {kNoAds}}, {"initialize", "appNotKnown"}}, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    PatchStore(c.store);
    Start();
    VornBus::Publish(IAPEvents::ON_RESTOREBUTTON_CLICKED);
    Platform::Player::RunFor(0.5);
    EXPECT_EQ(toasts, c.toasts);
    EXPECT_EQ(Data().IsAdActive, !c.adsOff);
    EXPECT_EQ(noAdsPublished, c.adsOff ? 1 : 0);
  }
}

TEST_F(PurchaseFlow, TheBuyingPanelShowsWhileAPurchaseRuns) {
  Start();
  Platform::SceneObject* panel = Platform::SceneLoader::CreateSceneObject("BuyingPanel");
  VornBus::Publish(IAPEvents::ON_GET_BUYINGOBJREFERENCE, Platform::Ref<Platform::SceneObject>(panel));
  EXPECT_FALSE(panel->activeSelf()) << "hidden when handed over";
  VornBus::Publish(IAPEvents::BUY, Product(kGoldSmall));
  // Checked without stepping the player, so the panel has to be shown within the BUY event itself.
  EXPECT_TRUE(panel->activeSelf());
  Platform::Player::RunFor(0.3);
  EXPECT_FALSE(panel->activeSelf());
  // The purchase outcome can still be patched after the start. This second round covers the hiding
  // of the panel after a cancelled purchase.
  PatchStore({{"purchase", "userCancelled"}});
  VornBus::Publish(IAPEvents::BUY, Product(kGoldSmall));
  Platform::Player::RunFor(0.3);
  EXPECT_FALSE(panel->activeSelf());
}

TEST_F(PurchaseFlow, RestoreAsksTheStoreFamilyOfThePlatform) {
  struct Case {
    const char* platform;
    const char* method;
  };
  for (const Case c : {Case{"Android", "GooglePlay.RestoreTransactions"}, Case{"OtherPhone", "OtherStore.RestoreTransactions"}}) {
    SCOPED_TRACE(c.platform);
    TearDown();
    SetUp();
    // Set before Start(), so the service starts on the platform of this row.
    Platform::Device::SetPlatform(c.platform);
    Start();
    VornBus::Publish(IAPEvents::ON_RESTOREBUTTON_CLICKED);
    EXPECT_EQ(Platform::Sdk::CallLog::Count("Store", c.method), 1);
  }
  // The platform setting is not undone by the loop, so it is reset here for the tests that follow.
  Platform::Device::Reset();
}

TEST_F(PurchaseFlow, GoldFromAPurchaseStopsAtTheLargestBalanceInsteadOfWrapping) {
  Start();
  // Ten below the limit, so the pack's 1000 gold would overflow by 990. Signed overflow is
  // undefined in C++, so the sum has to be limited before it is stored.
  Data().GoldCount = std::numeric_limits<int>::max() - 10;
  Buy(kGoldSmall);
  EXPECT_EQ(Data().GoldCount, std::numeric_limits<int>::max());
}

TEST_F(PurchaseFlow, TheAnalyticsPriceIsWrittenWithADotWhateverTheLocale) {
  // Copied into a string because the pointer from setlocale may be invalid after the next call to
  // it.
  const std::string previous = std::setlocale(LC_ALL, nullptr);
  // When the locale is missing, setlocale returns null and changes nothing, so the checks then run
  // under the previous locale.
  std::setlocale(LC_ALL, "de_DE.UTF-8");  // a comma culture, where the machine has it
  EXPECT_EQ(IAPService::InvariantPrice(2.99), "2.99");
  EXPECT_EQ(IAPService::InvariantPrice(1234.5), "1234.5");
  EXPECT_EQ(IAPService::InvariantPrice(0.1), "0.1");
  // The locale belongs to the whole process and would otherwise reach later tests.
  std::setlocale(LC_ALL, previous.c_str());
}

}  // namespace
}  // namespace IAPTest
