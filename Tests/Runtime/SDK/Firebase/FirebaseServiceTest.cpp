/*
 * Drives a remote configuration service against a sandbox server and checks what reaches the data
 * model, the bus, the log and the event analytics. A test sets the server's values or faults,
 * starts the service, runs the player loop until the callback answers, and then reads the results.
 * The analytics part depends on that order, since game events are sent only after a successful
 * fetch. Data, bus, sandbox and event list are shared globals, which the fixture resets so that no
 * test sees what another one left.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "Platform/DI/ScopeBuilder.h"
#include "Platform/DI/LifetimeScope.h"
#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"
#include "Platform/Sdk/Ads/AdRecords.h"
#include "Platform/Sdk/CallLog.h"
#include "Platform/Sdk/RemoteConfig/EventAnalytics.h"
#include "Platform/Sdk/RemoteConfig/RemoteConfig.h"
#include "Platform/Sdk/Sandbox.h"
#include "Platform/Storage/FileSystem.h"
#include "Platform/Time/Time.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Data/RemoteSecrets.h"
#include "Runtime/SDK/Firebase/FirebaseSettings.h"
#include "Runtime/Events/FirebaseEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Context/VornContext.h"
#include "Runtime/SDK/Firebase/FirebaseService.h"

namespace {

using namespace Vorn::SDK::Firebase;
using Platform::Log::Level;
using Platform::Sdk::RemoteConfig::EventAnalytics;
using Platform::Sdk::RemoteConfig::LoggedEvent;
using Vorn::Events::AdEvents;
using Vorn::Events::IAPEvents;
using Vorn::Events::LevelEvents;
using Vorn::Events::ResourceEvents;
using Vorn::Events::VornBus;
using nlohmann::json;

// Holds the service under test together with the number of answers and the last flag. The start
// callbacks capture the fixture and write to these members, so a test that starts the service more
// than once has to clear them in between.
class FirebaseFixture : public ::testing::Test {
 protected:
  // Some tests also call this directly, once per case in a loop. It does not touch the service,
  // the answer count or the flag: the loops clear the last two themselves, and the old service
  // lives until the next one is assigned.
  void SetUp() override {
    Platform::Player::Reset();
    VornBus::ResetForTests();
    Vorn::Context::VornContext::ResetForTests();
    Vorn::Data::DataView::Clear();
    Platform::Sdk::RemoteConfig::Config::Reset();
    EventAnalytics::Reset();
    Platform::Sdk::Sandbox::Set({{"remoteConfig", {{"values", json::object()}}}});
  }

  void TearDown() override {
    // The service goes first, while the bus and the player it works with are still in the state
    // the test left them.
    service.reset();
    VornBus::ResetForTests();
    Platform::Player::Reset();
    EventAnalytics::Reset();
    Vorn::Data::DataView::Clear();
  }

  static Vorn::Data::DataModel& Data() { return Vorn::Data::DataView::Data(); }
  static void Server(const json& remoteConfig) { Platform::Sdk::Sandbox::Patch({{"remoteConfig", remoteConfig}}); }

  // Starts the service and runs the loop until it answered; the flag of the one answer, if any.
  std::optional<bool> Start() {
    service = std::make_shared<FirebaseService>(std::make_shared<FirebaseView>());
    service->Initialize([this](bool ok) {
      ++answers;
      flag = ok;
    });
    // The wait ends after 5 seconds even without an answer. The flag is then still empty, and an
    // empty optional equals neither true nor false, so the caller's check fails instead of
    // hanging.
    Platform::Player::RunUntil([this] { return answers > 0; }, 5);
    Platform::Player::RunFor(1);  // nothing more may come
    return flag;
  }

  static std::vector<std::string> EventNames() {
    std::vector<std::string> names;
    for (const LoggedEvent& e : EventAnalytics::Events()) names.push_back(e.name);
    return names;
  }

  // Turns the parameter list into a map, so comparisons do not depend on the order in which the
  // service adds parameters. If a name occurred twice, the later value would replace the earlier
  // one.
  static std::map<std::string, decltype(Platform::Sdk::RemoteConfig::Parameter::value)> Params(const LoggedEvent& e) {
    std::map<std::string, decltype(Platform::Sdk::RemoteConfig::Parameter::value)> out;
    for (const auto& p : e.parameters) out[p.name] = p.value;
    return out;
  }

  // Publishes one level start and one failed level end. Tests use it both to see events sent and
  // to prove that none are, so it needs no state from the service.
  static void PublishAll() {
    auto start = std::make_shared<LevelEvents::OnLevelStart>();
    start->SetLevelNumber(4);
    start->SetLevelType("race");
    VornBus::Publish(start);
    auto end = std::make_shared<LevelEvents::OnLevelEnd>();
    end->Result = LevelEvents::GameResult::Fail;
    VornBus::Publish(end);
  }

  std::shared_ptr<FirebaseService> service;
  int answers = 0;
  std::optional<bool> flag;
};

TEST_F(FirebaseFixture, AppliesEveryKeyByItsTypeAndPublishesTheValues) {
  // The server sends text for each key, whatever its type. The spaces in the level order and the
  // upper case in the boolean check that parsing accepts both: " 4, 2 ,7" becomes 4, 2, 7 and
  // "OFF" becomes false.
  Server({{"values",
           {{"ads_time", "90.5"},
            {"ads_starts_from", "3"},
            {"amplitute_api_key", ""},
            {"amplitute_secret_key", "s3cr3t"},
            {"privacy_policy", "https://example.org/p"},
            {"level_order", " 4, 2 ,7"},
            {"balloon_show_level", "12"},
            {"is_logger_enabled", "OFF"}}}});
  std::map<std::string, Platform::Sdk::RemoteConfig::ConfigValue> published;
  // Subscribed before the start, because the message is published while Start runs the loop.
  VornBus::Subscribe(Vorn::Events::FirebaseEvents::ON_REMOTECONFIG_COMPLETE, Vorn::Events::HandlerId::Unique(),
                     [&](auto& values) { published = values; });

  EXPECT_EQ(Start(), true);
  EXPECT_EQ(answers, 1);
  EXPECT_FLOAT_EQ(Data().AdsTime, 90.5f);
  EXPECT_EQ(Data().AdsStartsFrom, 3);
  EXPECT_EQ(Data().AmplituteApiKey, "");
  EXPECT_EQ(Data().AmplituteSecretKey, "s3cr3t");
  EXPECT_EQ(Data().PrivacyPolicy, "https://example.org/p");
  EXPECT_EQ(Data().LevelOrder, (std::vector<int>{4, 2, 7}));
  EXPECT_EQ(Data().BalloonShowLevel, 12);
  EXPECT_FALSE(Data().IsLoggerEnabled);
  EXPECT_EQ(published.size(), 8u);
  // Subscribers get the raw text, not the parsed number.
  EXPECT_EQ(published["ads_starts_from"].text, "3");
  EXPECT_EQ(Platform::Sdk::CallLog::Count("RemoteConfig", "FetchAsync"), 1);
  EXPECT_TRUE(EventAnalytics::CollectionEnabled());
}

// Two ways of having no value are covered: the blank level order leaves 9, 8 in place, and keys
// the server does not send leave their fields at the defaults, such as -1 for AdsStartsFrom.
TEST_F(FirebaseFixture, MissingAndBlankValuesKeepTheSavedFields) {
  Data().AdsTime = 45;
  Data().LevelOrder = {9, 8};
  Server({{"values", {{"ads_time", "90"}, {"level_order", "  "}}}});
  EXPECT_EQ(Start(), true);
  EXPECT_FLOAT_EQ(Data().AdsTime, 90.0f);
  EXPECT_EQ(Data().LevelOrder, (std::vector<int>{9, 8}));
  EXPECT_EQ(Data().AdsStartsFrom, -1);
  EXPECT_TRUE(Data().IsLoggerEnabled);
}

// A value that does not fit stops the applying there: earlier keys stay, later keys are not written.
TEST_F(FirebaseFixture, AnUnfitValueStopsApplyingAndReportsFalse) {
  struct Case {
    std::string key;
    std::string value;
  };
  // The numbers fail for a fraction, for letters and for a size beyond a 32-bit int. The lists
  // fail for one bad or empty item, which rejects the whole list instead of skipping the item.
  const std::vector<Case> cases = {
      {"ads_starts_from", "2.5"}, {"ads_starts_from", "abc"}, {"ads_starts_from", "99999999999"},
      {"level_order", "1,x,3"},   {"level_order", "1,,3"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key + "=" + c.value);
    SetUp();
    answers = 0;
    flag.reset();
    Platform::Log::Capture log;
    // The order of applying comes from the service, not from this object, because nlohmann::json
    // sorts its keys. The checks need ads_time first, then the bad key, then balloon_show_level,
    // although balloon_show_level sorts before level_order. Changing the service's order would
    // change which fields survive a bad value.
    Server({{"values", {{"ads_time", "77"}, {c.key, c.value}, {"balloon_show_level", "5"}}}});
    const auto levelOrderBefore = Data().LevelOrder;
    EXPECT_EQ(Start(), false);
    EXPECT_EQ(answers, 1);
    EXPECT_FLOAT_EQ(Data().AdsTime, 77.0f);
    EXPECT_EQ(Data().AdsStartsFrom, -1);
    EXPECT_EQ(Data().LevelOrder, levelOrderBefore);
    EXPECT_EQ(Data().BalloonShowLevel, 0);
    EXPECT_EQ(log.Count(Level::Error, c.key), 1);
    // The success line must be missing, since part of the values was not applied.
    EXPECT_FALSE(log.Contains("Remote Data received"));
  }
}

TEST_F(FirebaseFixture, ABadBooleanIsRejected) {
  Server({{"values", {{"is_logger_enabled", "maybe"}}}});
  EXPECT_EQ(Start(), false);
  EXPECT_TRUE(Data().IsLoggerEnabled);
}

TEST_F(FirebaseFixture, FailedStartsReportFalseOnceWriteNothingAndSendNoEvents) {
  struct Case {
    std::string name;
    json settings;
    std::string errorLine;  // empty: no error line expected from the fetch
  };
  // The first two cases fail before the fetch, the others in the fetch itself. Pending and
  // canceled fetches have no error line to look for, but must still answer false.
  const std::vector<Case> cases = {
      {"dependency check faults", {{"dependencyStatus", "faulted"}}, ""},
      {"dependencies missing", {{"dependencyStatus", "missing"}}, ""},
      {"fetch failed", {{"fetch", "failure"}}, "Fetch failed for unknown reason"},
      {"fetch throttled", {{"fetch", "throttled"}}, "Fetch throttled until "},
      {"fetch pending", {{"fetch", "pending"}}, ""},
      {"fetch canceled", {{"fetch", "canceled"}}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    answers = 0;
    flag.reset();
    Platform::Log::Capture log;
    json settings = c.settings;
    // The server offers a valid value in each case, so the check that AdsTime is still the default
    // 130 proves that a failed start does not apply it.
    settings["values"] = {{"ads_time", "1"}};
    Server(settings);
    EXPECT_EQ(Start(), false);
    EXPECT_EQ(answers, 1);
    EXPECT_FLOAT_EQ(Data().AdsTime, 130.0f);
    EXPECT_FALSE(service->IsInitialized());
    if (!c.errorLine.empty()) {
      EXPECT_EQ(log.Count(Level::Error, c.errorLine), 1);
    }
    // Published after the failed answer, to show that a failed start does not begin forwarding
    // game events.
    PublishAll();
    EXPECT_TRUE(EventAnalytics::Events().empty());
  }
}

// In the game these topics have other subscribers by then, so the bus does not keep the early messages.
TEST_F(FirebaseFixture, NothingPublishedBeforeTheFetchIsSent) {
  VornBus::Subscribe<LevelEvents::OnLevelStart>(Vorn::Events::HandlerId::Unique(), [](const auto&) {});
  VornBus::Subscribe<LevelEvents::OnLevelEnd>(Vorn::Events::HandlerId::Unique(), [](const auto&) {});
  // Half a second of delay keeps the fetch open while the events are published in the lines below.
  Server({{"fetchDelay", 0.5}});
  service = std::make_shared<FirebaseService>(std::make_shared<FirebaseView>());
  service->Initialize([this](bool ok) {
    ++answers;
    flag = ok;
  });
  PublishAll();
  Platform::Player::RunUntil([this] { return answers > 0; }, 5);
  EXPECT_EQ(flag, true);
  EXPECT_TRUE(EventNames().empty());
}

TEST_F(FirebaseFixture, SendsTheGameEventsAfterASuccessfulFetch) {
  ASSERT_EQ(Start(), true);
  // The resource event reports the current context, so one has to exist before it is published.
  Vorn::Context::VornContext::CreateContext(Vorn::Context::GameContext::Inlevel);

  PublishAll();
  auto win = std::make_shared<LevelEvents::OnLevelEnd>();
  win->Result = LevelEvents::GameResult::Success;
  VornBus::Publish(win);

  auto ad = std::make_shared<Platform::Sdk::Ads::AdInfo>();
  ad->adUnitId = "unit-1";
  ad->adFormat = "INTER";
  ad->networkName = "net";
  ad->revenue = 0.25;
  VornBus::Publish(std::make_shared<AdEvents::OnAdRevenuePaid>(ad));

  VornBus::Publish(std::make_shared<IAPEvents::OnPurchased>("noads", "1.99", "EUR", nullptr, false));
  // Differs from the purchase above in its last argument, true instead of false. The expected
  // names hold a single in_app_purchase, with the parameters of "noads", so this one must not be
  // sent.
  VornBus::Publish(std::make_shared<IAPEvents::OnPurchased>("gold_pack", "100", "gold", nullptr, true));

  auto change = std::make_shared<ResourceEvents::OnChange>();
  // A negative amount checks that spending keeps its sign on the way to the analytics.
  change->ChangeAmount = -5;
  change->Balance = 20;
  VornBus::Publish(change);

  ASSERT_EQ(EventNames(),
            (std::vector<std::string>{"LevelStart", "LevelEnd", "LevelEnd", "ad_impression", "in_app_purchase",
                                      "ResourceChange"}));
  const auto events = EventAnalytics::Events();
  using V = decltype(Platform::Sdk::RemoteConfig::Parameter::value);
  // The types matter as well as the values: level numbers and quantities are 64-bit integers, the
  // revenue is a double, and the purchase price stays the text "1.99".
  EXPECT_EQ(Params(events[0]), (std::map<std::string, V>{{"level_number", 4LL}, {"level_type", std::string("race")}}));
  EXPECT_EQ(Params(events[1])["result"], V(std::string("lost")));
  EXPECT_EQ(Params(events[2])["result"], V(std::string("win")));
  EXPECT_EQ(Params(events[3]), (std::map<std::string, V>{{"ad_platform", std::string(FirebaseService::kAdPlatform)},
                                                         {"ad_source", std::string("net")},
                                                         {"ad_unit_name", std::string("unit-1")},
                                                         {"ad_format", std::string("INTER")},
                                                         {"value", 0.25},
                                                         {"currency", std::string("USD")}}));
  EXPECT_EQ(Params(events[4]), (std::map<std::string, V>{{"product_id", std::string("noads")},
                                                         {"price", std::string("1.99")},
                                                         {"currency", std::string("EUR")},
                                                         {"quantity", 1LL}}));
  const auto resource = Params(events[5]);
  EXPECT_EQ(resource.at("change_amount"), V(-5LL));
  EXPECT_EQ(resource.at("balance"), V(20LL));
  EXPECT_EQ(resource.at("resource_name"), V(change->ResourceName()));
  EXPECT_EQ(resource.at("context"), V(Vorn::Context::VornContext::CurrentContext()));
}

TEST_F(FirebaseFixture, TheRootContainerMakesTheServiceWithItsView) {
  Server({{"values", {{"balloon_show_level", "6"}}}});
  Platform::DI::ScopeBuilder builder;
  builder.Register<FirebaseView>(Platform::DI::Lifetime::Scoped);
  builder.Register<IFirebaseService, FirebaseService>(Platform::DI::Lifetime::Singleton);
  auto scope = builder.Build();
  // The service is resolved by its interface, so the container has to supply the view for its
  // constructor. The other tests pass the view by hand and would not notice a missing
  // registration.
  auto remote = scope->Resolve<IFirebaseService>();
  remote->Initialize([this](bool ok) {
    ++answers;
    flag = ok;
  });
  Platform::Player::RunUntil([this] { return answers > 0; }, 5);
  EXPECT_EQ(flag, true);
  EXPECT_EQ(Data().BalloonShowLevel, 6);
}

TEST_F(FirebaseFixture, ADestroyedServiceIgnoresLateAnswers) {
  service = std::make_shared<FirebaseService>(std::make_shared<FirebaseView>());
  service->Initialize([this](bool) { ++answers; });
  // Dropped before the loop has run, so the start is still open. Its answer then arrives for a
  // service that is gone and must neither call back nor subscribe to game events.
  service.reset();
  Platform::Player::RunFor(2);
  EXPECT_EQ(answers, 0);
  PublishAll();
  EXPECT_TRUE(EventNames().empty());
}

// Remote configuration that never answers must not hold the start-up: after the time-out (unscaled,
// so a paused game gets past it) the answer is false, and a late answer is applied once, answering
// nothing more.
TEST_F(FirebaseFixture, AStartThatNeverAnswersTimesOutAndALateAnswerIsAppliedOnce) {
  struct Case {
    const char* name;
    json server;
  };
  // Both delays are far beyond the 4 second time-out used below, one in each stage of the start,
  // so the time-out has to cover the dependency check as well as the fetch.
  const Case cases[] = {
      {"the dependency check is late", {{"dependencyDelay", 30.0}, {"values", {{"balloon_show_level", "7"}}}}},
      {"the fetch is late", {{"fetchDelay", 30.0}, {"values", {{"balloon_show_level", "7"}}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    answers = 0;
    flag.reset();
    Server(c.server);
    // With a scale of 0 a timer on scaled time would never end, so an answer proves that the
    // time-out uses unscaled time.
    Platform::Time::SetTimeScale(0);
    Platform::Log::Capture log;
    service = std::make_shared<FirebaseService>(std::make_shared<FirebaseView>(), 4.0);
    service->Initialize([this](bool ok) {
      ++answers;
      flag = ok;
    });
    // The two runs bracket the time-out of 4 seconds: no answer at 3.5, exactly one at 4.5.
    Platform::Player::RunFor(3.5);
    EXPECT_EQ(answers, 0);
    Platform::Player::RunFor(1.0);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(flag, false);
    EXPECT_EQ(log.Count(Level::Warning, "did not answer in time"), 1);
    EXPECT_EQ(Data().BalloonShowLevel, 0);

    int published = 0;
    VornBus::Subscribe(Vorn::Events::FirebaseEvents::ON_REMOTECONFIG_COMPLETE, Vorn::Events::HandlerId::Unique(),
                       [&](auto&) { ++published; });
    // Goes on to 44.5 seconds, past the 30 second delay. The late values are then applied and
    // published, while the answer count stays at 1 and no second fetch is made.
    Platform::Player::RunFor(40);
    EXPECT_EQ(answers, 1);
    EXPECT_EQ(Data().BalloonShowLevel, 7);
    EXPECT_EQ(published, 1);
    EXPECT_EQ(Platform::Sdk::CallLog::Count("RemoteConfig", "FetchAsync"), 1);
    Platform::Time::SetTimeScale(1);
  }
}

TEST_F(FirebaseFixture, TheStartTimeOutIsASetting) {
  EXPECT_DOUBLE_EQ(FirebaseSettings::Get().StartTimeoutSeconds, 10.0);
  FirebaseSettings read;
  std::string error;
  EXPECT_TRUE(FirebaseSettings::FromJson(R"({"StartTimeoutSeconds": 2.5})", read, error));
  EXPECT_DOUBLE_EQ(read.StartTimeoutSeconds, 2.5);
  // Refused are a root that is not an object, a number given as text, and a negative time. A
  // refused text must leave the settings passed in at their default of 10.
  for (const char* bad : {"[]", R"({"StartTimeoutSeconds": "2"})", R"({"StartTimeoutSeconds": -1})"}) {
    FirebaseSettings kept;
    EXPECT_FALSE(FirebaseSettings::FromJson(bad, kept, error)) << bad;
    EXPECT_DOUBLE_EQ(kept.StartTimeoutSeconds, 10.0) << bad;
  }
}

// A value of the right type but out of range is refused like an unfit one: it is logged by key and
// field, never by value, the saved value stays, and the keys after it are not applied.
TEST_F(FirebaseFixture, OutOfRangeRemoteValuesKeepTheSavedValues) {
  struct Case {
    std::string key;
    std::string value;
  };
  // Limits differ by key: -1 is refused in a level order but is the lowest accepted value for
  // ads_starts_from. One bad item is enough to refuse a list, as with 0,1,999. The long texts show
  // that strings have a length limit too.
  const Case cases[] = {
      {"ads_time", "-1"},
      {"ads_time", "86400.5"},
      {"ads_time", "1e30"},
      {"ads_starts_from", "-2"},
      {"ads_starts_from", "1001"},
      {"balloon_show_level", "-5"},
      {"balloon_show_level", "2000000000"},
      {"level_order", "0,1,999"},
      {"level_order", "-1"},
      {"privacy_policy", "https://" + std::string(3000, 'p')},
      {"amplitute_api_key", std::string(300, 'k')},
  };
  for (const Case& c : cases) {
    // Cuts the value to 20 characters, as the longest one has more than 3000.
    SCOPED_TRACE(c.key + "=" + c.value.substr(0, 20));
    SetUp();
    answers = 0;
    flag.reset();
    Data().AdsTime = 60;
    Data().BalloonShowLevel = 3;
    // Copied after the two fields above are set, so the comparison covers the whole model,
    // including those saved values.
    const Vorn::Data::DataModel before = Data();
    Platform::Log::Capture log;
    // The second key is valid and would turn the logger off. It is applied after each of the
    // tested keys, so an unchanged model also proves that applying stopped.
    Server({{"values", {{c.key, c.value}, {"is_logger_enabled", "false"}}}});
    EXPECT_EQ(Start(), false);
    EXPECT_TRUE(Data() == before);
    EXPECT_EQ(log.Count(Level::Error, "\"" + c.key + "\" is out of range"), 1);
    for (const auto& line : log.Lines()) EXPECT_EQ(line.text.find(c.value), std::string::npos) << line.text;
  }
  // The edges themselves are accepted: a day for a time, a thousand for a level.
  SetUp();
  Server({{"values", {{"ads_time", "0"}, {"ads_starts_from", "-1"}, {"balloon_show_level", "0"}, {"level_order", "9,0"}}}});
  EXPECT_EQ(Start(), true);
  EXPECT_EQ(Data().AdsTime, 0.0f);
  EXPECT_EQ(Data().LevelOrder, (std::vector<int>{9, 0}));
  SetUp();
  Server({{"values", {{"ads_time", "86400"}, {"ads_starts_from", "1000"}, {"balloon_show_level", "1000"}}}});
  EXPECT_EQ(Start(), true);
  EXPECT_EQ(Data().AdsTime, 86400.0f);
  EXPECT_EQ(Data().AdsStartsFrom, 1000);
  EXPECT_EQ(Data().BalloonShowLevel, 1000);
}

// An empty analytics key from remote configuration switches analytics off, and must stay off in the
// next run although the save file never holds the key.
TEST_F(FirebaseFixture, RemoteSecretValuesAreKeptForTheNextRunOutsideTheSaveFile) {
  // This file outlives a run and the fixture does not remove it, so the test deletes it before and
  // after. A leftover would feed old keys to whatever reads it next.
  Platform::Storage::Delete(Vorn::Data::RemoteSecrets::FilePath());
  Server({{"values", {{"amplitute_api_key", ""}, {"amplitute_secret_key", "from-remote"}}}});
  Platform::Log::Capture log;
  ASSERT_EQ(Start(), true);
  // A fresh model plays the next run. It starts with its built-in key, which the stored remote
  // values then have to replace.
  Vorn::Data::DataModel next;
  EXPECT_NE(next.AmplituteApiKey, "");
  Vorn::Data::RemoteSecrets::ApplyTo(next);
  EXPECT_EQ(next.AmplituteApiKey, "");
  EXPECT_EQ(next.AmplituteSecretKey, "from-remote");
  EXPECT_FALSE(log.Contains("from-remote"));
  Platform::Storage::Delete(Vorn::Data::RemoteSecrets::FilePath());
}

}  // namespace
