/*
 * Runs the sandboxed purchasing store end to end and checks what reaches the app through a
 * listener that records each event as a string. The fixture sets up a small catalogue and
 * registers products, a test patches the sandbox with the outcome it wants, and running the player
 * lets the store answer. Later runs are played in the same process by resetting the player and
 * initializing again with a fresh listener, while the account file on disk carries held purchases
 * across. That file is therefore shared state: it is deleted around each test, and some tests
 * write, damage or delete it themselves.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "Platform/Log/Log.h"

#include "Platform/Loop/Player.h"
#include "Platform/Sdk/Sandbox.h"
#include "Platform/Sdk/Store/Receipt.h"
#include "Platform/Sdk/Store/Store.h"
#include "Platform/Storage/FileSystem.h"

using namespace Platform;
using namespace Platform::Sdk;
using namespace Platform::Sdk::Store;
using nlohmann::json;

namespace {

// Turns callbacks into short strings in seen, so a test can compare the whole order of events at
// once. The overloads taking a message or description use other prefixes than the plain ones,
// which lets a test tell which overload the store chose.
struct Listener : StoreListener {
  std::vector<std::string> seen;
  std::vector<Product> delivered;
  // Null until OnInitialized runs, so a test must have a successful start behind it before it uses
  // either pointer.
  StoreConnection* controller = nullptr;
  StoreExtensions* extensions = nullptr;
  // What ProcessPurchase returns. Pending leaves the purchase held until ConfirmPendingPurchase;
  // Complete finishes it at once. Set it before the player runs, since held purchases are already
  // handed over during the start.
  PurchaseResult answer = PurchaseResult::Complete;

  void OnInitialized(StoreConnection& c, StoreExtensions& e) override {
    seen.push_back("initialized");
    controller = &c;
    extensions = &e;
  }
  void OnInitializeFailed(InitializationFailureReason reason) override {
    seen.push_back(std::string("initFailed:") + ToString(reason));
  }
  PurchaseResult ProcessPurchase(const Purchase& p) override {
    seen.push_back("process:" + p.purchasedProduct.definition.id);
    delivered.push_back(p.purchasedProduct);
    return answer;
  }
  void OnPurchaseFailed(const Product& p, PurchaseFailureReason reason) override {
    seen.push_back("failed:" + p.definition.id + ":" + ToString(reason));
  }
  void OnPurchaseFailed(const Product& p, const PurchaseFailureDescription& failure) override {
    seen.push_back("failedWithMessage:" + p.definition.id + ":" + ToString(failure.reason));
  }
  void OnInitializeFailed(InitializationFailureReason reason, const std::string& message) override {
    // Only the presence of a message is recorded, as ":said", so the tests don't depend on its
    // wording.
    seen.push_back(std::string("initFailedWithMessage:") + ToString(reason) + (message.empty() ? "" : ":said"));
  }
  void OnPurchaseDeferred(const Product& p) override { seen.push_back("deferred:" + p.definition.id); }
};

class StoreTest : public ::testing::Test {
 protected:
  // The player is reset before the files are deleted and the sandbox is filled. "gone" is in the
  // catalogue but not available, while "missing" is registered below without being in the
  // catalogue; the two fail in different ways.
  void SetUp() override {
    Player::Reset();
    Storage::Delete(Purchasing::AccountFilePath());
    // A file set aside earlier changes what the store reports about the next unreadable one, so it
    // has to go as well.
    Storage::Delete(Storage::AsidePath(Purchasing::AccountFilePath()));
    Sandbox::Set(json{{"store",
                       {{"catalogue",
                         json::array({{{"id", "noads"}, {"price", 2.99}, {"priceText", "$2.99"}},
                                      {{"id", "gold"}, {"price", 0.99}, {"priceText", "$0.99"}},
                                      {{"id", "gone"}, {"available", false}}})},
                        {"receiptKey", "test-key"}}}});
    config.AddProduct("noads", ProductType::NonConsumable)
        .AddProduct("gold", ProductType::Consumable)
        .AddProduct("gone", ProductType::Consumable)
        .AddProduct("missing", ProductType::Consumable);
  }
  void TearDown() override {
    Player::Reset();
    // A failed ASSERT leaves a test before it removes its own hooks, so they are cleared here too
    // and cannot leak into the next test.
    Storage::SetHooksForTests({});
    Storage::Delete(Purchasing::AccountFilePath());
    Storage::Delete(Storage::AsidePath(Purchasing::AccountFilePath()));
  }

  void Start() {
    Purchasing::Initialize(&listener, config);
    // Returns as soon as the store is initialized, with 5 as the limit. A failed ASSERT here
    // leaves only Start, not the test that called it.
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
  // An unavailable product is still found, with availableToPurchase false, whereas a product the
  // catalogue doesn't list gives null.
  ASSERT_NE(listener.controller->WithId("gone"), nullptr);
  EXPECT_FALSE(listener.controller->WithId("gone")->availableToPurchase);
  EXPECT_EQ(listener.controller->WithId("missing"), nullptr) << "registered, but the catalogue does not sell it";
  EXPECT_EQ(listener.controller->WithId("unregistered"), nullptr);
}

// Each case changes the store's settings and expects exactly one event. With failuresWithMessage
// set to false the failure arrives through the overload that has no message, hence "initFailed:"
// in the last case.
TEST_F(StoreTest, StartFailuresReachTheListener) {
  struct Case {
    json store;
    const char* expected;
  };
  const std::vector<Case> cases{
      {{{"initialize", "purchasingUnavailable"}}, "initFailedWithMessage:PurchasingUnavailable:said"},
      {{{"catalogue", json::array()}}, "initFailedWithMessage:NoProductsAvailable:said"},
      {{{"initialize", "appNotKnown"}, {"failuresWithMessage", false}}, "initFailed:AppNotKnown"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    Player::Reset();
    Sandbox::Patch(json{{"store", c.store}});
    // A listener per round keeps the events of one case out of the next. It dies with the round,
    // and the next thing to touch the player is a Reset, at the top of the loop or in TearDown.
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
  // The refusal of "gold" stands before "process:noads" because it doesn't wait for the running
  // purchase. The second try at "gold" meets the patched userCancelled outcome, and buying the
  // non-consumable "noads" again is a duplicate.
  EXPECT_EQ(listener.seen, (std::vector<std::string>{"initialized", "failedWithMessage:gold:ExistingPurchasePending",
                                                     "process:noads", "failedWithMessage:gold:UserCancelled",
                                                     "failedWithMessage:noads:DuplicateTransaction"}));
  Sandbox::Patch(json{{"store", {{"failuresWithMessage", false}}}});
  listener.controller->InitiatePurchase("gone");
  listener.controller->InitiatePurchase("missing");
  Player::RunFor(0.1);
  // Compares just the two newest events. An unavailable product and one absent from the catalogue
  // both fail as ProductUnavailable, here through the overload without a description.
  EXPECT_EQ(std::vector<std::string>(listener.seen.end() - 2, listener.seen.end()),
            (std::vector<std::string>{"failed:gone:ProductUnavailable", "failed:missing:ProductUnavailable"}));
  // The refused second purchase must not cost the product the receipt of the first.
  EXPECT_TRUE(listener.controller->WithId("noads")->hasReceipt);
}

TEST_F(StoreTest, HeldPurchasesAreHandedOverAtStartAndRestoreBringsOwnedProducts) {
  // In nlohmann::json a braced list holding one string becomes an array, so {"gold"} here is the
  // list ["gold"].
  Sandbox::Patch(json{{"store", {{"pendingAtStart", {"gold"}}, {"owned", {"noads"}}}}});
  Start();
  // The owned "noads" isn't handed over by the start itself; it comes only after
  // RestoreTransactions below.
  EXPECT_EQ(listener.seen, (std::vector<std::string>{"initialized", "process:gold"}));
  bool restored = false;
  listener.extensions->GoogleStore().RestoreTransactions([&](bool ok, const std::string&) { restored = ok; });
  Player::RunFor(2);
  EXPECT_TRUE(restored);
  EXPECT_EQ(listener.seen.back(), "process:noads");
  EXPECT_EQ(std::count(listener.seen.begin(), listener.seen.end(), "process:gold"), 1) << "consumables are not restored";
}

// A store that starts anew (the next run) over the account file of the last one.
void Restart(Listener& fresh, const StoreConfiguration& config) {
  // The account file is left alone, as it is what links the two runs. The catalogue and the
  // receipt key are given again after the reset, with the same key as in SetUp so that receipts
  // from both runs validate alike.
  Player::Reset();
  Sandbox::Patch(json{{"store", {{"catalogue", json::array({{{"id", "noads"}}, {{"id", "gold"}}})}, {"receiptKey", "test-key"}}}});
  Purchasing::Initialize(&fresh, config);
  // Callers use fresh.controller straight afterwards, and only OnInitialized sets it, so the start
  // and the hand-over of held purchases have to fit into this second.
  Player::RunFor(1);
}

// Three runs over one account file: the first leaves "gold" pending, the second receives it again
// and confirms it, and the third must receive nothing.
TEST_F(StoreTest, AnUnconfirmedPurchaseComesBackAtEveryStartUntilConfirmed) {
  listener.answer = PurchaseResult::Pending;
  Start();
  listener.controller->InitiatePurchase("gold");
  Player::RunFor(2);
  ASSERT_EQ(listener.delivered.size(), 1u);
  const std::string transaction = listener.delivered[0].transactionID;

  Listener second;
  second.answer = PurchaseResult::Pending;
  Restart(second, config);
  ASSERT_EQ(second.delivered.size(), 1u);
  EXPECT_EQ(second.delivered[0].transactionID, transaction) << "the same transaction, not a new purchase";
  EXPECT_EQ(second.delivered[0].receipt, listener.delivered[0].receipt);
  second.controller->ConfirmPendingPurchase(second.delivered[0]);
  EXPECT_TRUE(second.controller->PendingTransactions().empty());

  Listener third;
  Restart(third, config);
  // A purchase still held would add "process:gold" after "initialized", so this shows that the
  // confirmation outlived the second run.
  EXPECT_EQ(third.seen, std::vector<std::string>{"initialized"});
}

// The counterpart of the pending case: answering Complete, the listener's default, settles the
// purchase without a call to ConfirmPendingPurchase.
TEST_F(StoreTest, ACompletedPurchaseIsNotHandedOverAgain) {
  Start();
  listener.controller->InitiatePurchase("gold");
  Player::RunFor(2);
  Listener next;
  Restart(next, config);
  EXPECT_EQ(next.seen, std::vector<std::string>{"initialized"});
}

TEST_F(StoreTest, ADeferredPurchaseArrivesAtALaterStart) {
  Sandbox::Patch(json{{"store", {{"purchase", "pending"}}}});
  Start();
  listener.controller->InitiatePurchase("gold");
  Player::RunFor(2);
  // A deferral is only an announcement. ProcessPurchase isn't called in this run, so nothing may
  // be granted yet.
  EXPECT_EQ(listener.seen, (std::vector<std::string>{"initialized", "deferred:gold"}));
  Listener next;
  Restart(next, config);
  EXPECT_EQ(next.seen, (std::vector<std::string>{"initialized", "process:gold"}));
}

TEST_F(StoreTest, ReceiptsAreSignedWithTheSandboxKey) {
  Sandbox::Patch(json{{"store", {{"purchaseOutcomes", {{"gold", "forgedReceipt"}}}}}});
  Start();
  listener.controller->InitiatePurchase("noads");
  Player::RunFor(2);
  listener.controller->InitiatePurchase("gold");
  Player::RunFor(2);
  // The purchase with the forged receipt is delivered like the genuine one. Only Validate tells
  // them apart: delivered[0] is "noads" with a good signature, delivered[1] is "gold" with a
  // forged one.
  ASSERT_EQ(listener.delivered.size(), 2u);
  std::string error;
  const auto content = ReceiptValidator("test-key").Validate(listener.delivered[0].receipt, error);
  ASSERT_TRUE(content) << error;
  EXPECT_EQ(content->productId, "noads");
  EXPECT_EQ(content->transactionId, listener.delivered[0].transactionID);
  EXPECT_EQ(content->store, "GooglePlay");
  EXPECT_FALSE(ReceiptValidator("other-key").Validate(listener.delivered[0].receipt, error));
  EXPECT_FALSE(ReceiptValidator("").Validate(listener.delivered[0].receipt, error));
  EXPECT_FALSE(ReceiptValidator("test-key").Validate(listener.delivered[1].receipt, error)) << "forged";

  // A receipt edited to name another product no longer matches its signature.
  auto edited = json::parse(listener.delivered[0].receipt);
  edited["ProductId"] = "gold";
  EXPECT_FALSE(ReceiptValidator("test-key").Validate(edited.dump(), error));
  EXPECT_FALSE(ReceiptValidator("test-key").Validate("not json", error));
}

// A purchase held on the account, with the receipt the store gave it.
json Held(const std::string& productId, const std::string& transactionId) {
  // SignReceipt takes the store, the transaction and then the product, the reverse of this
  // function's parameters. Both are strings, so swapping them would still compile. The key has to
  // match the receiptKey that Restart sets.
  return {{"productId", productId},
          {"transactionId", transactionId},
          {"receipt", SignReceipt({"GooglePlay", transactionId, productId}, "test-key")}};
}

// The account file is deleted after each run, so nothing remembered there can keep the ids apart.
// Uniqueness has to come from the 32 random hex digits, which the pattern also checks.
TEST_F(StoreTest, TransactionIdsAreRandomAndUniqueWithoutTheAccountFile) {
  const std::regex form("sandbox-transaction-[0-9a-f]{32}");
  std::vector<std::string> ids;
  for (int run = 0; run < 3; ++run) {
    Listener l;
    Restart(l, config);
    l.controller->InitiatePurchase("gold");
    Player::RunFor(2);
    ASSERT_EQ(l.delivered.size(), 1u);
    ids.push_back(l.delivered[0].transactionID);
    EXPECT_TRUE(std::regex_match(ids.back(), form)) << ids.back();
    Storage::Delete(Purchasing::AccountFilePath());  // lost between runs
  }
  EXPECT_NE(ids[0], ids[1]);
  EXPECT_NE(ids[1], ids[2]);
  EXPECT_NE(ids[0], ids[2]);
}

// A purchase made outside the app is one purchase: losing the account file does not make it a new one.
TEST_F(StoreTest, APurchaseMadeOutsideTheAppKeepsItsIdWhenTheAccountFileIsLost) {
  std::vector<std::string> ids;
  for (int run = 0; run < 2; ++run) {
    Player::Reset();
    Storage::Delete(Purchasing::AccountFilePath());
    Sandbox::Patch(json{{"store",
                         {{"catalogue", json::array({{{"id", "gold"}}})},
                          {"receiptKey", "test-key"},
                          {"pendingAtStart", {"gold"}}}}});
    Listener l;
    Purchasing::Initialize(&l, config);
    Player::RunFor(1);
    ASSERT_EQ(l.delivered.size(), 1u);
    ids.push_back(l.delivered[0].transactionID);
  }
  EXPECT_EQ(ids[0], ids[1]);
}

// Each value of the account file is checked: a bad one is skipped with one line naming the file and
// the field, the good held purchases are handed over, and buying goes on.
TEST_F(StoreTest, AnAccountFileWithBadValuesHandsOverItsGoodPurchasesAndBuyingGoesOn) {
  // The expected lines are compared by position, so their order must be the order in which the
  // store reports bad values. An empty list means that nothing may be logged as an error, as with
  // the old counter of the wrong type.
  struct Case {
    const char* name;
    json file;
    std::vector<std::string> lines;  // a part of each error line, in order
    std::vector<std::string> handed;
  };
  const std::vector<Case> cases{
      {"an old counter of the wrong type", {{"transactions", "7"}, {"pending", {Held("gold", "t-1")}}}, {}, {"t-1"}},
      {"no list of held purchases", {{"pending", nullptr}, {"owned", {"noads"}}}, {"pending must be a list"}, {}},
      {"a numeric product id",
       {{"pending", {{{"productId", 5}, {"transactionId", "t-1"}, {"receipt", ""}}, Held("gold", "t-2")}}},
       {"SandboxStore.json: pending[0].productId must be a text"},
       {"t-2"}},
      {"entries of every wrong kind",
       {{"pending", {"t-0", Held("gold", "t-1"), {{"productId", "gold"}, {"transactionId", ""}, {"receipt", ""}},
                     {{"productId", "gold"}, {"transactionId", "t-3"}, {"receipt", nullptr}}}},
        {"owned", "noads"},
        {"seeded", {"gold", 1}}},
       {"pending[0] must be an object", "pending[2].transactionId must be a text",
        "pending[3].receipt must be a text", "owned must be a list", "seeded[1] must be a text"},
       {"t-1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Written before Restart because the store takes the file in at its start. Each round
    // overwrites what the purchase of the previous round left behind.
    ASSERT_TRUE(Storage::WriteAllTextAtomic(Purchasing::AccountFilePath(), c.file.dump()));
    Log::Capture log;
    Listener l;
    // Pending keeps every delivered purchase held, which lets PendingTransactions be counted at
    // the end of the round.
    l.answer = PurchaseResult::Pending;
    Restart(l, config);
    std::vector<std::string> handed;
    for (const auto& p : l.delivered) handed.push_back(p.transactionID);
    EXPECT_EQ(handed, c.handed);
    const auto lines = log.Lines();
    // An ASSERT rather than an EXPECT, because the loop below indexes the log by the number of
    // expected lines.
    ASSERT_EQ(log.Count(Log::Level::Error), static_cast<int>(c.lines.size()));
    for (size_t i = 0; i < c.lines.size(); ++i) {
      EXPECT_NE(lines[i].text.find(c.lines[i]), std::string::npos) << lines[i].text;
      EXPECT_NE(lines[i].text.find(Purchasing::AccountFilePath()), std::string::npos) << lines[i].text;
    }
    l.controller->InitiatePurchase("gold");
    Player::RunFor(2);
    // One new purchase joins those handed over at the start. In the last case "t-1" was handed
    // over, so both counts are 1 + 1 = 2; with no usable held purchase they are 1.
    EXPECT_EQ(l.delivered.size(), c.handed.size() + 1) << "buying goes on";
    EXPECT_EQ(l.controller->PendingTransactions().size(), c.handed.size() + 1);
  }
}

// Three stages on one path: a truncated file is set aside, a second bad file must not overwrite
// the one set aside, and a file that fails to be read is neither moved nor rewritten.
TEST_F(StoreTest, AnUnreadableAccountFileIsSetAsideOnceWithOneLineAndNeverReplaced) {
  const std::string path = Purchasing::AccountFilePath();
  const std::string aside = Storage::AsidePath(path);
  // The held entry is complete, but the outer object is never closed, so the text as a whole
  // doesn't parse.
  const std::string first = R"({"pending": [)" + Held("gold", "t-1").dump() + "], ";  // cut short
  ASSERT_TRUE(Storage::WriteAllTextAtomic(path, first));
  {
    Log::Capture log;
    Listener l;
    Restart(l, config);
    EXPECT_EQ(log.Count(Log::Level::Error), 1);
    // Together with the total of one above, this shows that the single error line is this one.
    EXPECT_EQ(log.Count(Log::Level::Error, path + " is unreadable (not JSON); it is set aside to " + aside), 1);
    // Buying gives the store something to save after the bad file was moved, and the copy set
    // aside must still equal the original text afterwards.
    l.controller->InitiatePurchase("gold");
    Player::RunFor(2);
  }
  EXPECT_EQ(Storage::ReadAllText(aside), first) << "with the purchase it holds";

  // A later unreadable file leaves the first one where it was set aside.
  ASSERT_TRUE(Storage::WriteAllTextAtomic(path, "[]"));
  {
    Log::Capture log;
    Listener l;
    Restart(l, config);
    EXPECT_EQ(log.Count(Log::Level::Error), 1);
    EXPECT_EQ(log.Count(Log::Level::Error, "an earlier one is kept at " + aside), 1);
  }
  EXPECT_EQ(Storage::ReadAllText(aside), first);

  // A file the device cannot read stays as it is, whatever this run buys.
  Storage::Delete(aside);
  const std::string held = json{{"pending", {Held("gold", "t-1")}}}.dump();
  ASSERT_TRUE(Storage::WriteAllTextAtomic(path, held));
  // The error is injected for this path alone; nullopt lets other reads go ahead. The path is
  // captured by value, so the hook doesn't depend on the local variable.
  Storage::SetHooksForTests({.sync = {}, .readError = [path](const std::string& read) {
    return read == path ? std::optional<std::string>("Input/output error") : std::nullopt;
  }});
  {
    Log::Capture log;
    Listener l;
    Restart(l, config);
    EXPECT_EQ(log.Count(Log::Level::Error), 1);
    EXPECT_EQ(log.Count(Log::Level::Error, "the account file cannot be read"), 1);
    l.controller->InitiatePurchase("gold");
    Player::RunFor(2);
    EXPECT_EQ(l.delivered.size(), 1u) << "buying goes on";
  }
  // The hook has to go first, or the read below would get the injected error instead of the file's
  // text.
  Storage::SetHooksForTests({});
  EXPECT_EQ(Storage::ReadAllText(path), held);
  EXPECT_FALSE(Storage::Exists(aside));
}

}  // namespace
