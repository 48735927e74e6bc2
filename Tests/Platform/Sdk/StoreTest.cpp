#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Platform/Loop/Player.h"
#include "Platform/Sdk/Sandbox.h"
#include "Platform/Sdk/Store/Store.h"

using namespace Platform;
using namespace Platform::Sdk;
using namespace Platform::Sdk::Store;
using nlohmann::json;

namespace {

struct Listener : StoreListener {
  std::vector<std::string> seen;
  StoreController* controller = nullptr;
  ExtensionProvider* extensions = nullptr;
  PurchaseProcessingResult answer = PurchaseProcessingResult::Complete;

  void OnInitialized(StoreController& c, ExtensionProvider& e) override {
    seen.push_back("initialized");
    controller = &c;
    extensions = &e;
  }
  void OnInitializeFailed(InitializationFailureReason reason) override {
    seen.push_back(std::string("initFailed:") + ToString(reason));
  }
  PurchaseProcessingResult ProcessPurchase(const PurchaseEventArgs& p) override {
    seen.push_back("process:" + p.purchasedProduct.definition.id);
    return answer;
  }
  void OnPurchaseFailed(const Product& p, PurchaseFailureReason reason) override {
    seen.push_back("failed:" + p.definition.id + ":" + ToString(reason));
  }
};

class StoreTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Player::Reset();
    Sandbox::Set(json{{"store",
                       {{"catalogue",
                         json::array({{{"id", "noads"}, {"price", 2.99}, {"priceText", "$2.99"}},
                                      {{"id", "gold"}, {"price", 0.99}, {"priceText", "$0.99"}},
                                      {{"id", "gone"}, {"available", false}}})}}}});
    config.AddProduct("noads", ProductType::NonConsumable).AddProduct("gold", ProductType::Consumable);
  }
  void TearDown() override { Player::Reset(); }

  void Start() {
    Purchasing::Initialize(&listener, config);
    ASSERT_TRUE(Player::RunUntil([] { return Purchasing::IsInitialized(); }, 5));
  }

  StoreConfiguration config;
  Listener listener;
};

TEST_F(StoreTest, StartedStoreKnowsRegisteredProductsWithLocalizedPrices) {
  Start();
  ASSERT_NE(listener.controller, nullptr);
  const Product* noads = listener.controller->WithId("noads");
  ASSERT_NE(noads, nullptr);
  EXPECT_EQ(noads->metadata.localizedPriceString, "$2.99");
  EXPECT_DOUBLE_EQ(noads->metadata.localizedPrice, 2.99);
  EXPECT_TRUE(noads->availableToPurchase);
  EXPECT_EQ(listener.controller->WithId("gone"), nullptr) << "not registered";
}

TEST_F(StoreTest, StartFailuresReachTheListener) {
  struct Case {
    json store;
    const char* expected;
  };
  const std::vector<Case> cases{
      {{{"initialize", "purchasingUnavailable"}}, "initFailed:PurchasingUnavailable"},
      {{{"catalogue", json::array()}}, "initFailed:NoProductsAvailable"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    Player::Reset();
    Sandbox::Patch(json{{"store", c.store}});
    Listener l;
    Purchasing::Initialize(&l, config);
    Player::RunFor(2);
    EXPECT_EQ(l.seen, std::vector<std::string>{c.expected});
    EXPECT_FALSE(Purchasing::IsInitialized());
  }
}

TEST_F(StoreTest, PurchaseOutcomes) {
  Sandbox::Patch(json{{"store", {{"purchaseOutcomes", {{"gold", "userCancelled"}}}}}});
  Start();
  listener.controller->InitiatePurchase("noads");
  listener.controller->InitiatePurchase("gold");  // refused: one purchase at a time
  Player::RunFor(2);
  listener.controller->InitiatePurchase("gold");
  Player::RunFor(2);
  listener.controller->InitiatePurchase("noads");  // owned already
  Player::RunFor(2);
  EXPECT_EQ(listener.seen, (std::vector<std::string>{"initialized", "failed:gold:ExistingPurchasePending",
                                                     "process:noads", "failed:gold:UserCancelled",
                                                     "failed:noads:DuplicateTransaction"}));
  EXPECT_TRUE(listener.controller->WithId("noads")->hasReceipt);
}

TEST_F(StoreTest, HeldPurchasesAreHandedOverAtStartAndRestoreBringsOwnedProducts) {
  Sandbox::Patch(json{{"store", {{"pendingAtStart", {"gold"}}, {"owned", {"noads"}}}}});
  Start();
  EXPECT_EQ(listener.seen, (std::vector<std::string>{"initialized", "process:gold"}));
  bool restored = false;
  listener.extensions->GooglePlay().RestoreTransactions([&](bool ok, const std::string&) { restored = ok; });
  Player::RunFor(2);
  EXPECT_TRUE(restored);
  EXPECT_EQ(listener.seen.back(), "process:noads");
  EXPECT_EQ(std::count(listener.seen.begin(), listener.seen.end(), "process:gold"), 1) << "consumables are not restored";
}

}  // namespace
