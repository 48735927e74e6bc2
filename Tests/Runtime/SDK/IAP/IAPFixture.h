#pragma once
// The purchase service and presenter over the store stand-in, with the game's products and sandbox
// catalogue, a save-file write the test can watch or make fail, a record of toasts and purchase
// messages from the bus tap, and a restart that starts both again over the model last written.

#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Loop/Player.h"
#include "Platform/Sdk/CallLog.h"
#include "Platform/Sdk/Sandbox.h"
#include "Platform/Sdk/Store/Store.h"
#include "Platform/Storage/FileSystem.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Events/IAPEvents.h"
#include "Runtime/Events/IGEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/SDK/IAP/IAPPresenter.h"
#include "Runtime/SDK/IAP/IAPService.h"
#include "Runtime/SDK/IAP/IAPSettings.h"
#include "Runtime/SDK/IAP/IAPTexts.h"

namespace IAPTest {

using namespace Vorn::SDK::IAP;
using Vorn::Data::DataModel;
using Vorn::Data::DataView;
using Vorn::Events::IAPEvents;
using Vorn::Events::PublishRecord;
using Vorn::Events::VornBus;
using nlohmann::json;
namespace Store = Platform::Sdk::Store;

inline const std::string kNoAds = "com.vorn.noads";
inline const std::string kStarter = "com.vorn.starterpack";
inline const std::string kGoldSmall = "com.vorn.gold.small";
inline const std::string kNoAdsForGold = "com.vorn.noads.gold";

inline std::string Text(int id) { return Vorn::Game::Localization::LocalizatorService::Localize(id); }

class IAPFixture : public ::testing::Test {
 protected:
  void SetUp() override {
    Fresh();
    toasts.clear();
    purchases.clear();
    handedOver.clear();
    noAdsPublished = 0;
    saveFails = saveWritesThenFails = false;
    saves = 0;
    savedModel.reset();
    pendingAtSave.clear();
    Platform::Storage::Delete(Store::Purchasing::AccountFilePath());
    Platform::Sdk::CallLog::Clear();
    PatchStore({{"initializeDelay", 0.1}, {"purchaseDelay", 0.1}, {"restoreDelay", 0.1}});
  }

  void TearDown() override {
    Fresh();
    Platform::Storage::Delete(Store::Purchasing::AccountFilePath());
  }

  static void PatchStore(const json& patch) { Platform::Sdk::Sandbox::Patch({{"store", patch}}); }
  static DataModel& Data() { return DataView::Data(); }
  static std::vector<std::string> StorePending() { return Store::StoreConnection{}.PendingTransactions(); }

  /// Starts the service (and the presenter unless told not to) and waits for the start's answer.
  void Start(bool withPresenter = true) {
    service = std::make_shared<IAPService>(ledger, IAPSettings::Get().ReceiptKey, [this] { return Save(); });
    service->Initialize([this](bool ok) { answers.push_back(ok); });
    if (withPresenter) StartPresenter();
    ASSERT_TRUE(Platform::Player::RunUntil([this] { return !answers.empty(); }, 5));
  }

  void StartPresenter() {
    presenter = std::make_shared<IAPPresenter>(service, nullptr, ledger);
    presenter->Initialize();
  }

  /// Asks for a purchase as the buttons and the remove-ads strip do, and lets the store answer.
  void Buy(const std::string& productId) {
    VornBus::Publish(IAPEvents::BUY, Product(productId));
    Platform::Player::RunFor(0.3);
  }

  std::shared_ptr<IAPProduct> Product(const std::string& productId) const {
    const ProductInfoResponse* response = service ? service->Response(productId) : nullptr;
    return response ? response->product : nullptr;
  }

  /// A new run: what the last successful save wrote is what the game reads at its start.
  void Restart(bool withPresenter = true) {
    const DataModel written = savedModel.value_or(DataModel{});
    Fresh();
    DataView::SetData(written);
    Start(withPresenter);
  }

  std::vector<std::string> toasts;
  std::vector<std::shared_ptr<IAPEvents::OnPurchased>> purchases;  // every OnPurchased published
  std::vector<std::shared_ptr<IAPEvents::OnGiveCachedReward>> handedOver;  // every cached hand-over
  int noAdsPublished = 0;
  std::vector<bool> answers;

  bool saveFails = false;
  bool saveWritesThenFails = false;  // the file is written, then the run dies before the confirm
  int saves = 0;
  std::optional<DataModel> savedModel;
  std::vector<std::vector<std::string>> pendingAtSave;  // the store's held purchases at each save

  std::shared_ptr<PurchaseLedger> ledger;
  std::shared_ptr<IAPService> service;
  std::shared_ptr<IAPPresenter> presenter;

 private:
  bool Save() {
    ++saves;
    pendingAtSave.push_back(StorePending());
    if (saveFails) return false;
    savedModel = DataView::Data();
    return !saveWritesThenFails;
  }

  void Fresh() {
    Platform::Player::Reset();  // the store forgets its listener before the service goes
    presenter.reset();
    service.reset();
    VornBus::ResetForTests();
    DataView::Clear();
    ledger = std::make_shared<PurchaseLedger>();
    answers.clear();
    VornBus::SetTap([this](const PublishRecord& r) { Record(r); });
  }

  void Record(const PublishRecord& r) {
    const std::string purchased = "IAPEvents::OnPurchased";
    const std::string cached = "IAPEvents::OnGiveCachedReward";
    if (r.key == Vorn::Events::IGEvents::SEND_INGAME_NOTI.key) {
      toasts.push_back(std::any_cast<std::string>(*r.payload));
    } else if (r.key == IAPEvents::ON_NOADS_PURCHASED.key) {
      ++noAdsPublished;
    } else if (r.key.size() >= purchased.size() &&
               r.key.compare(r.key.size() - purchased.size(), purchased.size(), purchased) == 0) {
      purchases.push_back(std::any_cast<std::shared_ptr<IAPEvents::OnPurchased>>(*r.payload));
    } else if (r.key.size() >= cached.size() &&
               r.key.compare(r.key.size() - cached.size(), cached.size(), cached) == 0) {
      handedOver.push_back(std::any_cast<std::shared_ptr<IAPEvents::OnGiveCachedReward>>(*r.payload));
    }
  }
};

}  // namespace IAPTest
