// Purchases in the whole game: bought through the store stand-in, granted by the game scene's
// presenter, kept in the save file across runs, and handed over again by the store after a run that
// died before it could confirm.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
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
#include "Runtime/Events/VornBus.h"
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

// A kill at each file step of a purchase (before the save file holds it, or after, before the store
// hears the confirm), over every state the store's account file may be found in: whatever happens,
// each purchase is paid exactly once.
TEST_F(PurchaseTest, AGoldPackOfARunKilledBeforeItsConfirmIsPaidOnceInTheNextRun) {
  enum class Account { Present, Missing, NotJson, WrongType };
  struct Case {
    const char* name;
    bool writeTheFile;  // the run dies after writing the save file, before confirming
    Account account;    // how the store's account file is found by the run that dies
  };
  std::vector<Case> cases;
  for (const bool writeTheFile : {false, true}) {
    cases.push_back({"account file present", writeTheFile, Account::Present});
    cases.push_back({"account file lost", writeTheFile, Account::Missing});
    cases.push_back({"account file not JSON", writeTheFile, Account::NotJson});
    cases.push_back({"account file with a field of the wrong type", writeTheFile, Account::WrongType});
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.name) + (c.writeTheFile ? ", killed after the save" : ", killed before the save"));
    TearDown();
    SetUp();
    // An earlier purchase, paid and confirmed: its transaction is in the save file's ledger.
    Run();
    Buy(kGoldSmall);
    ASSERT_EQ(DataView::Data().GoldCount, 1000);
    ASSERT_TRUE(StorePending().empty());
    const std::string account = Platform::Sdk::Store::Purchasing::AccountFilePath();
    switch (c.account) {
      case Account::Present: break;
      case Account::Missing: ASSERT_TRUE(Platform::Storage::Delete(account)); break;
      case Account::NotJson: ASSERT_TRUE(Platform::Storage::WriteAllTextAtomic(account, "{ not json")); break;
      case Account::WrongType:
        ASSERT_TRUE(Platform::Storage::WriteAllTextAtomic(account, R"({"transactions": "7", "pending": [], "owned": null})"));
        break;
    }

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
    Next();
    Buy(kGoldSmall);
    EXPECT_EQ(DataView::Data().GoldCount, 2000) << "granted in memory";
    ASSERT_EQ(StorePending().size(), 1u);
    const std::string transaction = StorePending()[0];

    // What the dying run left on disk: the grant only when it died after writing the file.
    Vorn::Data::DataModel onDisk;
    std::string error;
    ASSERT_TRUE(Vorn::Data::ReadDataModel(
        Platform::Storage::ReadAllText(Vorn::Data::DataService::FilePath()).value_or(""), onDisk, error))
        << error;
    EXPECT_EQ(onDisk.GoldCount, c.writeTheFile ? 2000 : 1000);

    TestLoadInstaller::extra = nullptr;
    Next();
    EXPECT_TRUE(RunUntil([] { return StorePending().empty(); }, 5)) << "confirmed in the next run";
    EXPECT_EQ(DataView::Data().GoldCount, 2000);
    EXPECT_TRUE(DataView::Data().GrantedTransactions.count(transaction));
    EXPECT_EQ(DataView::Data().GrantedTransactions.size(), 2u);

    Next();
    Platform::Player::RunFor(2);
    EXPECT_EQ(DataView::Data().GoldCount, 2000);
    EXPECT_EQ(CallLog::Count("Store", "ConfirmPendingPurchase"), 0);
  }
}

// Reads of the save file fail while it lives (the device's error, not the file's content).
class SaveFileReadFails {
 public:
  SaveFileReadFails() {
    Platform::Storage::SetHooksForTests({.sync = {}, .readError = [](const std::string& path) {
      return path == Vorn::Data::DataService::FilePath() ? std::optional<std::string>("Input/output error")
                                                         : std::nullopt;
    }});
  }
  ~SaveFileReadFails() { Platform::Storage::SetHooksForTests({}); }
  SaveFileReadFails(const SaveFileReadFails&) = delete;
  SaveFileReadFails& operator=(const SaveFileReadFails&) = delete;
};

TEST_F(PurchaseTest, APurchaseOverASaveFileThatCouldNotBeReadKeepsTheFileAndIsPaidOnceWhenItReads) {
  Vorn::Data::DataModel player;
  player.CurrentLevel = 5;
  player.GoldCount = 777;
  const std::string progress = Vorn::Data::WriteDataModel(player);
  ASSERT_TRUE(Platform::Storage::WriteAllTextAtomic(Vorn::Data::DataService::FilePath(), progress));
  {
    const SaveFileReadFails fails;
    Run();
    Buy(kGoldSmall);
  }
  EXPECT_EQ(Platform::Storage::ReadAllText(Vorn::Data::DataService::FilePath()), progress) << "the player's file";
  ASSERT_EQ(StorePending().size(), 1u) << "a grant that is not saved is not confirmed";

  Next();  // the file reads again
  EXPECT_TRUE(RunUntil([] { return StorePending().empty(); }, 5));
  EXPECT_EQ(DataView::Data().GoldCount, 1777);
  EXPECT_EQ(DataView::Data().CurrentLevel, 5);
  Vorn::Data::DataModel onDisk;
  std::string error;
  ASSERT_TRUE(Vorn::Data::ReadDataModel(
      Platform::Storage::ReadAllText(Vorn::Data::DataService::FilePath()).value_or(""), onDisk, error))
      << error;
  EXPECT_EQ(onDisk.GoldCount, 1777);
  EXPECT_EQ(onDisk.CurrentLevel, 5);
}

}  // namespace
}  // namespace VornTest
