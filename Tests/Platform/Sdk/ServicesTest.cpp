#include <unistd.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "Platform/Loop/Player.h"
#include "Platform/Sdk/AnalyticsFile.h"
#include "Platform/Sdk/Attribution/Attribution.h"
#include "Platform/Sdk/Native/Notifications.h"
#include "Platform/Sdk/ProductAnalytics/ProductAnalytics.h"
#include "Platform/Sdk/RemoteConfig/EventAnalytics.h"
#include "Platform/Sdk/RemoteConfig/RemoteConfig.h"
#include "Platform/Sdk/Sandbox.h"
#include "Platform/Sdk/Social/SocialSdk.h"
#include "Platform/Sdk/Store/Store.h"
#include "Platform/Storage/FileSystem.h"

using namespace Platform;
using namespace Platform::Sdk;
using nlohmann::json;

namespace {

class ServicesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Player::Reset();
    // Saved before the path is replaced below, so that teardown can put it back.
    previousDataPath = Storage::PersistentDataPath();
    dataDir = std::filesystem::path(::testing::TempDir()) / ("vorn-sdk-services-" + std::to_string(::getpid()));
    // Records are appended to files, so leftovers in a folder of the same name would upset the
    // line counts.
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    Storage::SetPersistentDataPath(dataDir.string());
    // Starts from the built-in defaults, so a test's outcome doesn't depend on the resource file.
    Sandbox::Set(json::object());
  }
  void TearDown() override {
    Player::Reset();
    // The path is restored before the folder goes, so storage never points at a deleted folder.
    Storage::SetPersistentDataPath(previousDataPath);
    std::filesystem::remove_all(dataDir);
  }

  // Returns the records in the order written, or an empty list when the file can't be read. A line
  // that isn't valid JSON makes json::parse throw, which fails the test.
  std::vector<json> FileLines(const std::string& name) {
    std::vector<json> lines;
    auto text = Storage::ReadAllText(AnalyticsFilePath(name));
    if (!text) return lines;
    std::istringstream in(*text);
    for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
    return lines;
  }

  std::filesystem::path dataDir;
  std::string previousDataPath;
};

TEST_F(ServicesTest, ConfigValuesReadAsTheirTypesOrNotAtAll) {
  using RemoteConfig::ConfigValue;
  EXPECT_EQ(ConfigValue{"YES"}.BooleanValue(), true);
  EXPECT_EQ(ConfigValue{"off"}.BooleanValue(), false);
  EXPECT_EQ(ConfigValue{""}.BooleanValue(), false);
  // Text that is no known boolean gives no value instead of false, so a caller can apply its own
  // default.
  EXPECT_EQ(ConfigValue{"maybe"}.BooleanValue(), std::nullopt);
  // Spaces around a number are accepted, but the rest must be a whole number in full: neither
  // "90.5" nor "9x" is cut down to its leading digits.
  EXPECT_EQ(ConfigValue{" -3 "}.LongValue(), -3);
  EXPECT_EQ(ConfigValue{"90.5"}.LongValue(), std::nullopt);
  EXPECT_EQ(ConfigValue{"9x"}.LongValue(), std::nullopt);
  EXPECT_EQ(ConfigValue{"90.5"}.DoubleValue(), 90.5);
}

TEST_F(ServicesTest, FetchOutcomesShowInTheFetchInfoAndOnlyASuccessBringsValues) {
  using namespace RemoteConfig;
  struct Case {
    const char* fetch;
    TaskOutcome::Status outcome;
    FetchState status;
    size_t values;
  };
  // The task status and the fetch state are separate: a pending fetch still completes its task,
  // yet its state stays Pending and it brings no values. Code that looks at the task alone would
  // take it for a success.
  const std::vector<Case> cases{
      {"success", TaskOutcome::Status::RanToCompletion, FetchState::Success, 2},
      {"failure", TaskOutcome::Status::Faulted, FetchState::Failure, 0},
      {"throttled", TaskOutcome::Status::Faulted, FetchState::Failure, 0},
      {"pending", TaskOutcome::Status::RanToCompletion, FetchState::Pending, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fetch);
    Player::Reset();
    Sandbox::Set(json{{"remoteConfig", {{"fetch", c.fetch}, {"values", {{"ads_time", "90"}, {"is_logger_enabled", false}}}}}});
    std::optional<TaskOutcome> fetched;
    Config::FetchAsync(0, [&](const TaskOutcome& o) { fetched = o; });
    // The callback comes on a later frame, so the outcome is held in an optional until then.
    ASSERT_TRUE(Player::RunUntil([&] { return fetched.has_value(); }, 5));
    EXPECT_EQ(fetched->status, c.outcome);
    EXPECT_EQ(Config::Info().fetchState, c.status);
    // Fetched values stay apart until ActivateAsync has run, even after a success.
    EXPECT_TRUE(Config::AllValues().empty()) << "nothing is active before the activation";
    bool activated = false;
    // The activation calls back whatever the fetch gave; after a failure it simply has nothing to
    // bring.
    Config::ActivateAsync([&](const TaskOutcome&, bool) { activated = true; });
    Player::Step();
    ASSERT_TRUE(activated);
    const auto values = Config::AllValues();
    EXPECT_EQ(values.size(), c.values);
    if (c.values) {
      // The setting is a JSON boolean and not a text, and still reads as a boolean value.
      EXPECT_EQ(values.at("is_logger_enabled").BooleanValue(), false);
    }
    if (std::string(c.fetch) == "throttled") {
      EXPECT_EQ(Config::Info().lastFetchFailureReason, FetchFailureReason::Throttled);
      // A throttled fetch also tells until when to wait, and that time lies ahead.
      EXPECT_GT(Config::Info().throttledEndTime, Clock::Now());
    }
  }
}

TEST_F(ServicesTest, AnalyticsStandInsAppendWhatTheyReceiveOnceStarted) {
  using RemoteConfig::EventAnalytics;
  EventAnalytics::LogEvent("LevelStart", {{"level_number", 3LL}, {"level_type", std::string("redgreen")}});
  // Turning collection off affects later events only; the one logged before stays in the file.
  EventAnalytics::SetAnalyticsCollectionEnabled(false);
  EventAnalytics::LogEvent("dropped");
  auto events = FileLines(EventAnalytics::kFileName);
  ASSERT_EQ(events.size(), 1u);
  EXPECT_EQ(events[0]["event"], "LevelStart");
  EXPECT_EQ(events[0]["parameters"]["level_number"], 3);

  auto& client = ProductAnalytics::Client::Instance();
  // Logged before Init and therefore not written, which leaves three records: the event, the user
  // property and the upload.
  client.LogEvent("BeforeStart");
  client.Init("secret-key");
  client.LogEvent("Bootstrap", {{"bootstrap_step_nb", 0}, {"duration", 0.5}});
  client.SetUserProperty("is_no_ads", true);
  client.UploadEvents();
  auto records = FileLines(ProductAnalytics::Client::kFileName);
  ASSERT_EQ(records.size(), 3u);
  EXPECT_EQ(records[0]["name"], "Bootstrap");
  EXPECT_EQ(records[0]["value"]["bootstrap_step_nb"], 0);
  EXPECT_EQ(records[1]["value"], true);
  EXPECT_EQ(records[2]["kind"], "upload");
  // The key given to Init must not show up in any record.
  for (const auto& r : records) EXPECT_EQ(r.dump().find("secret-key"), std::string::npos);
}

// Keeps each conversion result with a prefix for its kind, so one list shows both the outcome and
// its data.
struct AttributionListener : Attribution::ConversionListener {
  std::vector<std::string> seen;
  void onConversionDataSuccess(const std::string& data) override { seen.push_back("success:" + data); }
  void onConversionDataFail(const std::string& error) override { seen.push_back("fail:" + error); }
  void onAppOpenAttribution(const std::string&) override {}
  void onAppOpenAttributionFailure(const std::string&) override {}
};

TEST_F(ServicesTest, AttributionSendsConversionDataAndLogsRevenueAndStorePurchases) {
  using namespace Attribution;
  // With a purchase delay of 0 the short run of 0.1 s after the purchase is enough.
  Sandbox::Set(json{{"attribution", {{"conversionData", {{"media_source", "ads"}}}}},
                    {"store", {{"catalogue", json::array({{{"id", "gold"}, {"price", 0.99}}})}, {"purchaseDelay", 0}}}});
  AttributionListener listener;
  // The tracker is given the address of a local, so the listener has to stay alive while frames
  // run.
  Tracker::InitSDK("dev", "app", &listener);
  PurchaseConnector::Init(ConnectorStore::Google);
  PurchaseConnector::SetAutoLogPurchaseRevenue(true, true);
  PurchaseConnector::Build();
  // The connector is observing before the store starts, so the purchase made later reaches the
  // tracker's file.
  PurchaseConnector::StartObservingTransactions();
  Tracker::StartSDK();
  Tracker::LogAdRevenue({"NetA", "mediation", "USD", 0.02}, {{"ad_unit", "u1"}});
  Player::RunFor(1.5);
  ASSERT_EQ(listener.seen.size(), 1u);
  // substr(8) skips the eight characters of "success:" and leaves the JSON text.
  EXPECT_EQ(Tracker::ParseJson(listener.seen[0].substr(8))["media_source"], "ads");

  // Keeps the connection handed over at the start, as purchases go through it, and completes each
  // purchase at once.
  struct : Store::StoreListener {
    Store::StoreConnection* controller = nullptr;
    void OnInitialized(Store::StoreConnection& c, Store::StoreExtensions&) override { controller = &c; }
    void OnInitializeFailed(Store::InitializationFailureReason) override {}
    Store::PurchaseResult ProcessPurchase(const Store::Purchase&) override {
      return Store::PurchaseResult::Complete;
    }
    void OnPurchaseFailed(const Store::Product&, Store::PurchaseFailureReason) override {}
  } store;
  Store::Purchasing::Initialize(&store, Store::StoreConfiguration{}.AddProduct("gold", Store::ProductType::Consumable));
  Player::RunFor(1);
  // Stops the test here if the store never started, since the next line goes through this pointer.
  ASSERT_NE(store.controller, nullptr);
  store.controller->InitiatePurchase("gold");
  Player::RunFor(0.1);

  const auto lines = FileLines(Tracker::kFileName);
  std::vector<std::string> kinds;
  for (const auto& l : lines) kinds.push_back(l["kind"]);
  // The purchase line comes from the connector, as the test logs none itself. The conversion data
  // goes to the listener and adds no line.
  EXPECT_EQ(kinds, (std::vector<std::string>{"start", "ad_revenue", "purchase"}));
  EXPECT_EQ(lines[1]["additional"]["ad_unit"], "u1");
  EXPECT_EQ(lines[2]["productId"], "gold");
}

TEST_F(ServicesTest, SocialSdkStartsAndReportsItsOverlay) {
  using Social::SocialSdk;
  bool completed = false;
  std::vector<bool> shown;
  SocialSdk::Init([&] { completed = true; }, [&](bool isShown) { shown.push_back(isShown); });
  EXPECT_FALSE(SocialSdk::IsInitialized());
  Player::RunFor(1);
  EXPECT_TRUE(completed);
  EXPECT_TRUE(SocialSdk::IsInitialized());
  // Both changes are made in the same frame, and the handler still gets each of them, in order.
  SocialSdk::SimulateOverlay(false);
  SocialSdk::SimulateOverlay(true);
  Player::Step();
  EXPECT_EQ(shown, (std::vector<bool>{false, true}));

  Player::Reset();
  Sandbox::Set(json{{"social", {{"initializeSucceeds", false}}}});
  // Cleared because the first Init set it; otherwise the check below would pass without a second
  // callback.
  completed = false;
  SocialSdk::Init([&] { completed = true; }, {});
  Player::RunFor(1);
  // Completion is reported for a failed start too, so a caller must ask IsInitialized to learn the
  // result.
  EXPECT_TRUE(completed);
  EXPECT_FALSE(SocialSdk::IsInitialized());
}

TEST_F(ServicesTest, NotificationsScheduleOnlyWhenAllowed) {
  using namespace Native;
  struct Case {
    const char* permission;
    bool grant;
    bool scheduled;
  };
  // The grant flag counts only while the permission is undetermined: "denied" stays refused even
  // with a grant, and "authorized" needs none.
  for (const Case c : {Case{"authorized", false, true}, Case{"denied", true, false}, Case{"notDetermined", true, true},
                       Case{"notDetermined", false, false}}) {
    SCOPED_TRACE(std::string(c.permission) + (c.grant ? " grant" : " refuse"));
    Player::Reset();
    Sandbox::Set(json{{"notifications", {{"permission", c.permission}, {"grantOnRequest", c.grant}}}});
    Notifications::RequestAuthorization(AuthorizationOption::Alert, true, {});
    // Gives the request time to settle, because scheduling depends on the permission it leaves
    // behind.
    Player::RunFor(1);
    std::optional<bool> result;
    Notifications::Schedule({"plovek-notif-id-0", "t", "b", {3600, false}}, [&](bool ok) { result = ok; });
    Player::Step();
    // An empty optional equals neither true nor false, so a callback that never comes fails this
    // check as well.
    EXPECT_EQ(result, c.scheduled);
    EXPECT_EQ(Notifications::Pending().size(), c.scheduled ? 1u : 0u);
  }
  Notifications::RemoveAllPendingNotifications();
  EXPECT_TRUE(Notifications::Pending().empty());
}

}  // namespace
