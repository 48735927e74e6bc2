/*
 * Checks how an IAPProduct is read from JSON and how the purchase service behaves over a small
 * catalogue written to disk. The first test parses JSON objects directly and needs no fixture. The
 * others run on OwnProducts, which writes product files into a temporary folder, points the
 * resource root at it and describes a matching store in the sandbox. Each of those tests calls
 * Start() first, then works through buttons, Buy() and the saved data. The order in SetUp matters,
 * because settings and products come from the same resource root.
 */
#include <filesystem>
#include <fstream>

#include "Platform/Log/Log.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Storage/Resources.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Runtime/Game/Resource/ResourceManager.h"
#include "Runtime/SDK/IAP/IAPButton.h"
#include "Tests/Runtime/SDK/IAP/IAPFixture.h"

namespace IAPTest {
namespace {

TEST(IAPProductAsset, ReadsAValidAssetAndRefusesABadOneNamingTheField) {
  // The two rewards differ in type and amount, so the checks on index 1 would notice entries that
  // were swapped or dropped.
  const json good = {{"productId", "p"},   {"bindedProductIds", {"q"}},
                     {"productType", 1},   {"purchaseType", 1},
                     {"goldPrice", 40},    {"rewards", {{{"rewardType", 3}, {"amount", 1}}, {{"rewardType", 0}, {"amount", 7}}}}};
  const IAPProduct product = good.get<IAPProduct>();
  EXPECT_EQ(product.productId, "p");
  EXPECT_EQ(product.bindedProductIds, std::vector<std::string>{"q"});
  EXPECT_EQ(product.productType, StoreProductType::NonConsumable);
  EXPECT_EQ(product.purchaseType, IAPEnums::PurchaseType::Gold);
  EXPECT_EQ(product.goldPrice, 40);
  ASSERT_EQ(product.rewards.size(), 2u);
  EXPECT_EQ(product.rewards[1].rewardType, IAPProductType::Gold);
  EXPECT_EQ(product.rewards[1].amount, 7);

  // The bound products may be left out and then read as an empty list, unlike productId, whose
  // absence is one of the refused rows below.
  json withoutBound = good;
  withoutBound.erase("bindedProductIds");
  EXPECT_TRUE(withoutBound.get<IAPProduct>().bindedProductIds.empty());

  struct Case {
    const char* field;
    json value;  // null: the field is left out
  };
  // Each row breaks one rule on its own. 2147483648 is one more than a 32-bit int holds, and a
  // plain JSON read as int would quietly turn both 1.5 and true into 1, so those need explicit
  // checks. The rows with 3, -1 and 6 are enum values outside the accepted range.
  const std::vector<Case> bad = {
      {"goldPrice", -1},
      {"goldPrice", 2147483648LL},
      {"goldPrice", 1.5},
      {"goldPrice", true},
      {"productType", 3},
      {"purchaseType", -1},
      {"productId", ""},
      {"productId", nullptr},
      {"rewards", {{{"rewardType", 0}, {"amount", -5}}}},
      {"rewards", {{{"rewardType", 6}, {"amount", 1}}}},
      {"rewards", "gold"},
      {"bindedProductIds", {1}},
  };
  for (const Case& c : bad) {
    SCOPED_TRACE(std::string(c.field) + " = " + c.value.dump());
    // A new copy for each row keeps the field under test the only bad one.
    json asset = good;
    if (c.value.is_null()) {
      asset.erase(c.field);
    } else {
      asset[c.field] = c.value;
    }
    try {
      (void)asset.get<IAPProduct>();
      ADD_FAILURE() << "accepted";
    } catch (const std::invalid_argument& e) {
      // For the nested reward rows the message has to name the outer field, rewards. Another
      // exception type, such as the JSON library's own, is not caught here and fails the test.
      EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
    }
  }
}

// The purchase service over a catalogue of the test's own products.
class OwnProducts : public IAPFixture {
 protected:
  void SetUp() override {
    (void)IAPSettings::Get();  // read from the game's resources before they are swapped
    IAPFixture::SetUp();
    oldRoot = Platform::Resources::Root();
    // The process id keeps test processes that run at the same time out of each other's folder.
    dir = std::filesystem::temp_directory_path() / ("vorn-iap-" + std::to_string(::getpid()));
    // An ofstream does not create missing folders, so this has to come before the first Write().
    std::filesystem::create_directories(dir / "Products/Active");
    // The lamp binds one product that exists, the shade, and one that has no file, the ghost.
    Write("T_Lamp", R"({"productId":"test.lamp","bindedProductIds":["test.shade","test.ghost"],"productType":1,
                        "purchaseType":0,"goldPrice":0,"rewards":[{"rewardType":0,"amount":10}]})");
    // Same id as T_Lamp but 999 gold instead of 10, so the reward tells which of the two was kept.
    Write("T_LampCopy", R"({"productId":"test.lamp","productType":1,"purchaseType":0,"goldPrice":0,
                            "rewards":[{"rewardType":0,"amount":999}]})");
    Write("T_Shade", R"({"productId":"test.shade","productType":1,"purchaseType":0,"goldPrice":0,"rewards":[]})");
    Write("T_Refill", R"({"productId":"test.refill","bindedProductIds":["test.shade"],"productType":0,
                          "purchaseType":0,"goldPrice":0,"rewards":[{"rewardType":0,"amount":5}]})");
    Write("T_GoldDeal", R"({"productId":"test.golddeal","productType":0,"purchaseType":1,"goldPrice":300,
                            "rewards":[{"rewardType":0,"amount":50}]})");
    // A money product that the sandbox catalogue below does not list.
    Write("T_Unsold", R"({"productId":"test.unsold","productType":0,"purchaseType":0,"goldPrice":0,"rewards":[]})");
    Write("T_Negative", R"({"productId":"test.negative","productType":0,"purchaseType":1,"goldPrice":-1,"rewards":[]})");
    Platform::Resources::SetRoot(dir.string());
    // The store gets the receipt key from the settings, so the receipts it signs match the key the
    // game holds. The gold deal is not listed, since it is paid without the store.
    Platform::Sdk::Sandbox::Set({{"store",
                                  {{"initializeDelay", 0.1},
                                   {"purchaseDelay", 0.1},
                                   {"receiptKey", IAPSettings::Get().ReceiptKey},
                                   {"catalogue", json::array({{{"id", "test.lamp"}, {"priceText", "$5.00"}},
                                                              {{"id", "test.shade"}, {"priceText", "$1.00"}},
                                                              {{"id", "test.refill"}, {"priceText", "$0.50"}}})}}}});
  }
  // The root goes back before the folder is deleted, so later tests load the game's own resources.
  // The error_code overload keeps a failed delete from throwing out of the teardown.
  void TearDown() override {
    IAPFixture::TearDown();
    Platform::Resources::SetRoot(oldRoot);
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
  }
  // The temporary stream closes at the end of the statement, so the file is complete on disk
  // before anything loads it.
  void Write(const std::string& name, const std::string& text) {
    std::ofstream(dir / "Products/Active" / (name + ".json")) << text;
  }

  IAPButton* AddButton(const std::string& productId) { return AddButton(Product(productId)); }
  IAPButton* AddButton(std::shared_ptr<IAPProduct> product) {
    auto* rect = Platform::UI::CreateElement("Button");
    rect->SetSizeDelta({100, 100});
    rect->sceneObject()->AddComponent<Platform::UI::Image>();
    rect->sceneObject()->AddComponent<Platform::UI::Button>();
    auto* button = rect->sceneObject()->AddComponent<IAPButton>();
    // Product and text are set before the player steps, so the button already has both when its
    // first frame runs.
    button->product = std::move(product);
    button->buttonTxt = rect->sceneObject()->AddComponent<Platform::UI::Text>();
    Platform::Player::Step();
    return button;
  }
  // ASSERT_TRUE needs a void function and leaves only this helper when it fails; the calling test
  // goes on.
  static void Click(IAPButton* button) {
    ASSERT_TRUE(button->Button()->Click());
    Platform::Player::Step();
  }

  std::string oldRoot;
  std::filesystem::path dir;
};

TEST_F(OwnProducts, DuplicatesKeepTheFirstAndABadAssetIsNotLoaded) {
  // Capturing starts before Start(), because the messages checked below are written while the
  // products load.
  Platform::Log::Capture log;
  Start();
  ASSERT_NE(Product("test.lamp"), nullptr);
  EXPECT_EQ(Product("test.lamp")->rewards.at(0).amount, 10);
  EXPECT_TRUE(log.Contains("test.lamp is skipped"));
  EXPECT_EQ(Product("test.negative"), nullptr);
  EXPECT_TRUE(log.Contains("T_Negative"));
  EXPECT_TRUE(log.Contains("goldPrice"));
  EXPECT_TRUE(log.Contains("does not sell test.unsold"));
}

TEST_F(OwnProducts, BoundProductsOnlyEverBecomeOwnedAndAMissingOneIsSkipped) {
  Platform::Log::Capture log;
  Start();
  IAPButton* lamp = AddButton("test.lamp");
  IAPButton* shade = AddButton("test.shade");
  EXPECT_EQ(shade->buttonTxt->text(), "$1.00");
  Buy("test.lamp");
  EXPECT_TRUE(Data().Products["test.lamp"]);
  EXPECT_TRUE(Data().Products["test.shade"]);
  // Uses count() because indexing would itself add the ghost to the map.
  EXPECT_EQ(Data().Products.count("test.ghost"), 0u);
  EXPECT_TRUE(log.Contains("test.ghost"));
  EXPECT_EQ(lamp->buttonTxt->text(), Text(IAPTexts::Owned));
  EXPECT_TRUE(shade->IsOwned());
  EXPECT_EQ(shade->buttonTxt->text(), Text(IAPTexts::Owned));
  // The 10 gold is the lamp's own reward; the shade brings none.
  EXPECT_EQ(Data().GoldCount, 10);

  // A consumable that binds the shade leaves it owned.
  IAPButton* refill = AddButton("test.refill");
  Buy("test.refill");
  EXPECT_TRUE(Data().Products["test.shade"]);
  EXPECT_FALSE(Data().Products["test.refill"]);
  EXPECT_EQ(refill->buttonTxt->text(), "$0.50");
  EXPECT_EQ(Data().GoldCount, 15);

  // Clicking an owned product only says so.
  toasts.clear();
  Click(lamp);
  EXPECT_EQ(toasts, std::vector<std::string>{Text(IAPTexts::AlreadyOwned)});
  // The two store purchases are the lamp and the refill; the click on the owned lamp adds none.
  EXPECT_EQ(Platform::Sdk::CallLog::Count("Store", "InitiatePurchase"), 2);
}

TEST_F(OwnProducts, AGoldProductIsPaidFromTheBalanceWithoutTheStoreAndWithoutOwnership) {
  Start();
  IAPButton* deal = AddButton("test.golddeal");
  EXPECT_EQ(deal->buttonTxt->text(), "300");
  struct Case {
    int gold;
    int expectedGold;
    int toast;
  };
  // At 299 the deal is one gold short and the balance stays. At 300 the price is taken and the
  // reward added: 300 - 300 + 50 = 50.
  for (const Case c : {Case{299, 299, IAPTexts::NotEnoughGold}, Case{300, 50, IAPTexts::Purchased}}) {
    SCOPED_TRACE(c.gold);
    Vorn::Game::Resource::ResourceManager::SetGold(c.gold);
    toasts.clear();
    purchases.clear();
    Click(deal);
    EXPECT_EQ(Data().GoldCount, c.expectedGold);
    EXPECT_EQ(toasts, std::vector<std::string>{Text(c.toast)});
  }
  // The list was last cleared before the 300 gold case, so its single entry is that purchase.
  ASSERT_EQ(purchases.size(), 1u);
  EXPECT_TRUE(purchases[0]->DontSentAnalytics());
  EXPECT_TRUE(purchases[0]->TransactionID().empty());
  EXPECT_FALSE(Data().Products["test.golddeal"]);
  EXPECT_FALSE(deal->IsOwned());
  EXPECT_EQ(Platform::Sdk::CallLog::Count("Store", "InitiatePurchase"), 0);

  // A second purchase with enough gold goes through again.
  Vorn::Game::Resource::ResourceManager::SetGold(600);
  Click(deal);
  // 600 - 300 + 50 = 350.
  EXPECT_EQ(Data().GoldCount, 350);
}

TEST_F(OwnProducts, AButtonShowsTheStandInPriceOnlyWhenItsProductHasNoPriceText) {
  Start();
  IAPButton* unsold = AddButton("test.unsold");
  EXPECT_TRUE(unsold->IsInitialized());
  EXPECT_EQ(unsold->buttonTxt->text(), "$0.01");
  IAPButton* shade = AddButton("test.shade");
  EXPECT_EQ(shade->buttonTxt->text(), "$1.00");
  // An empty price keeps the one shown.
  shade->SetTransactionState(false, "");
  EXPECT_EQ(shade->buttonTxt->text(), "$1.00");
}

TEST_F(OwnProducts, AButtonWaitsUnboundWhileTheStoreIsDown) {
  // Patched before Start(), since the outcome of the store's start is what changes.
  Platform::Sdk::Sandbox::Patch({{"store", {{"initialize", "purchasingUnavailable"}}}});
  Start();
  auto product = std::make_shared<IAPProduct>();
  product->productId = "test.shade";
  IAPButton* shade = AddButton(product);
  EXPECT_FALSE(shade->IsInitialized());
  // Clicked directly, because the Click() helper would assert that the click was taken.
  shade->Button()->Click();
  Platform::Player::Step();
  EXPECT_TRUE(toasts.empty()) << "its clicks do nothing";
  EXPECT_EQ(shade->buttonTxt->text(), "");
}

}  // namespace
}  // namespace IAPTest
