// Purchases in the whole game: bought through the store stand-in, granted by the game scene's
// presenter, kept in the save file across runs, and handed over again by the store after a run that
// died before it could confirm.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Loop/Player.h"
#include "Platform/Sdk/CallLog.h"
#include "Platform/Sdk/Store/Store.h"
#include "Platform/Storage/FileSystem.h"
#include "Runtime/Data/DataModelJson.h"
#include "Runtime/Data/DataService.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Events/AdEvents.h"
#include "Runtime/Events/IAPEvents.h"
#include "Runtime/Game/Context/VornContext.h"
#include "Runtime/SDK/IAP/IAPService.h"
#include "Runtime/SDK/IAP/IAPSettings.h"
#include "Tests/Game/GameHarness.h"

namespace VornTest {
namespace {

using Platform::Sdk::CallLog;
using Vorn::Context::GameContext;
using Vorn::Context::VornContext;
using Vorn::Data::DataView;
using Vorn::Events::IAPEvents;
using Vorn::Events::VornBus;
namespace IAP = Vorn::SDK::IAP;

const std::string kNoAds = "com.vorn.noads";
const std::string kGoldSmall = "com.vorn.gold.small";

class PurchaseTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    onPublish = [this](const Vorn::Events::PublishRecord& r) {
      if (r.key == IAPEvents::ON_NOADS_PURCHASED.key) ++noAdsPublished;
    };
  }

  void Run() {
    Launch();
    InLevel();
  }
  void Next() {
    noAdsPublished = 0;
    Restart();
    InLevel();
  }
  static void InLevel() {
    ASSERT_TRUE(RunUntil([] { return Level() && VornContext::CurrentContextType() == GameContext::Inlevel; }));
  }

  static std::shared_ptr<IAP::IAPService> Service() {
    return std::dynamic_pointer_cast<IAP::IAPService>(
        Vorn::Game::LoadInstaller::RootScope()->Resolve<IAP::IIAPService>());
  }
  /// Asks for a purchase as the remove-ads strip does and waits for the store's answer.
  static void Buy(const std::string& productId) {
    auto service = Service();
    ASSERT_TRUE(service && service->Response(productId));
    VornBus::Publish(IAPEvents::BUY, service->Response(productId)->product);
    ASSERT_TRUE(RunUntil([service] { return !service->PurchaseInProgress(); }, 5));
    Platform::Player::Step();
  }
  static std::vector<std::string> StorePending() {
    return Platform::Sdk::Store::StoreConnection{}.PendingTransactions();
  }
  /// Asks for an interstitial as a level end does, with no cool-down; true when the SDK was asked to
  /// show one.
  static bool InterstitialShown() {
    DataView::Data().AdsTime = 0;
    const int before = CallLog::Count("Ads", "Interstitial.Show");
    bool answered = false;
    auto request = std::make_shared<Vorn::Events::AdEvents::ShowInterstitial>();
    request->Reward = "test";
    request->Callback = [&answered] { answered = true; };
    VornBus::Publish(request);
    EXPECT_TRUE(RunUntil([&answered] { return answered; }, 30));
    return CallLog::Count("Ads", "Interstitial.Show") > before;
  }

  int noAdsPublished = 0;
};

TEST_F(PurchaseTest, NoAdsEndsTheBannerAndInterstitialsForGoodAndIsNotGrantedAgain) {
  Run();
  ASSERT_TRUE(RunUntil([] { return CallLog::Count("Ads", "Banner.Create") == 1; }, 10));
  ASSERT_TRUE(RunUntil([] { return CallLog::Count("Ads", "Interstitial.Load") >= 1; }, 10));
  Platform::Player::RunFor(2);  // the first interstitial is loaded
  ASSERT_TRUE(InterstitialShown()) << "with ads on";
  Platform::Player::RunFor(10);  // watched, and the next one loaded

  Buy(kNoAds);
  EXPECT_FALSE(DataView::Data().IsAdActive);
  EXPECT_EQ(noAdsPublished, 1);
  EXPECT_EQ(CallLog::Count("Ads", "Banner.Destroy"), 1);
  EXPECT_FALSE(InterstitialShown());
  EXPECT_TRUE(StorePending().empty());

  // The next run reads it from the save file: no banner, no interstitial.
  Next();
  Platform::Player::RunFor(3);
  EXPECT_FALSE(DataView::Data().IsAdActive);
  EXPECT_TRUE(DataView::Data().Products[kNoAds]);
  EXPECT_EQ(CallLog::Count("Ads", "Banner.Create"), 0);
  EXPECT_FALSE(InterstitialShown());

  // The store hands the owned product over again on a restore: nothing is granted twice.
  VornBus::Publish(IAPEvents::ON_RESTOREBUTTON_CLICKED);
  Platform::Player::RunFor(2);
  EXPECT_EQ(CallLog::Count("Store", "GooglePlay.RestoreTransactions"), 1);
  EXPECT_EQ(noAdsPublished, 0);
}

TEST_F(PurchaseTest, AGoldPackOfARunKilledBeforeItsConfirmIsPaidOnceInTheNextRun) {
  struct Case {
    const char* name;
    bool writeTheFile;  // the run dies after writing the save file, before confirming
  };
  for (const Case c : {Case{"killed before the save", false}, Case{"killed after the save", true}}) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    // This run's purchase service dies at its save: the store never hears the confirm.
    auto ledger = std::make_shared<IAP::PurchaseLedger>();
    const bool writeTheFile = c.writeTheFile;
    auto dying = std::make_shared<IAP::IAPService>(ledger, IAP::IAPSettings::Get().ReceiptKey, [writeTheFile] {
      if (writeTheFile) Vorn::Data::DataService::SaveData();
      return false;
    });
    TestLoadInstaller::extra = [ledger, dying](Platform::DI::ScopeBuilder& builder) {
      builder.RegisterInstance(ledger);
      builder.RegisterInstance(std::shared_ptr<IAP::IIAPService>(dying));
    };
    Run();
    Buy(kGoldSmall);
    EXPECT_EQ(DataView::Data().GoldCount, 1000);
    ASSERT_EQ(StorePending().size(), 1u);
    const std::string transaction = StorePending()[0];

    // What the dying run left on disk: the grant only when it died after writing the file.
    Vorn::Data::DataModel onDisk;
    std::string error;
    ASSERT_TRUE(Vorn::Data::ReadDataModel(
        Platform::Storage::ReadAllText(Vorn::Data::DataService::FilePath()).value_or(""), onDisk, error))
        << error;
    EXPECT_EQ(onDisk.GoldCount, c.writeTheFile ? 1000 : 0);

    TestLoadInstaller::extra = nullptr;
    Next();
    EXPECT_TRUE(RunUntil([] { return StorePending().empty(); }, 5)) << "confirmed in the next run";
    EXPECT_EQ(DataView::Data().GoldCount, 1000);
    EXPECT_TRUE(DataView::Data().GrantedTransactions.count(transaction));

    Next();
    Platform::Player::RunFor(2);
    EXPECT_EQ(DataView::Data().GoldCount, 1000);
    EXPECT_EQ(CallLog::Count("Store", "ConfirmPendingPurchase"), 0);
  }
}

}  // namespace
}  // namespace VornTest
