// The attribution, social-SDK and cloud starts as the root container runs them, against the SDK
// stand-ins: what each SDK is asked, in which order, and what the game does with their reports.

#include <gtest/gtest.h>

#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"
#include "Platform/Sdk/Ads/AdRecords.h"
#include "Platform/Sdk/AnalyticsFile.h"
#include "Platform/Sdk/Attribution/Attribution.h"
#include "Platform/Sdk/CallLog.h"
#include "Platform/Sdk/Cloud/ServicesCore.h"
#include "Platform/Sdk/Sandbox.h"
#include "Platform/Sdk/Social/SocialSdk.h"
#include "Platform/Storage/FileSystem.h"
#include "Platform/Time/Time.h"
#include "Runtime/Events/AdEvents.h"
#include "Runtime/Events/AppsflyerEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/SDK/Facebook/FacebookService.h"
#include "Runtime/SDK/VornConfig.h"
#include "Tests/Game/GameHarness.h"

namespace VornTest {
namespace {

using nlohmann::json;
using Platform::Player;
using Platform::Sdk::CallLog;
using Platform::Sdk::Sandbox;
using Platform::Sdk::Social::SocialSdk;
using Vorn::Events::AdEvents;
using Vorn::Events::AppsflyerEvents;

// A text unlike anything else in the test, so finding it in the log, the call log or a data file
// means the key itself got there.
const std::string kDevKey = "dev-key-5c1e9a";
const std::string kAppId = "com.example.league";

// Keeps the order of the call log, so comparing the result with a full list fails on a missing,
// extra or reordered call alike.
std::vector<std::string> Methods(const std::string& sdk) {
  std::vector<std::string> out;
  for (const auto& call : CallLog::CallsTo(sdk)) out.push_back(call.method);
  return out;
}

// Parses a data file as one JSON document per line. A file that can't be read gives an empty list,
// so callers check the size before they index; a line that is not JSON throws and fails the test.
std::vector<json> FileLines(const std::string& name) {
  std::vector<json> lines;
  const auto text = Platform::Storage::ReadAllText(Platform::Sdk::AnalyticsFilePath(name));
  if (!text) return lines;
  std::istringstream in(*text);
  for (std::string line; std::getline(in, line);) lines.push_back(json::parse(line));
  return lines;
}

// Runs the game with a known attribution key and app id and collects the conversion events it
// publishes. SetUp only prepares this: a test sets its Sandbox answers and log capture first and
// then calls LaunchUntilConversionReport, because the starts under test happen during the launch.
class OutsideServicesTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    auto config = std::make_shared<Vorn::SDK::VornConfig>();
    config->AppsflyerDevKey = kDevKey;
    config->AppStoreAppId = kAppId;
    TestLoadInstaller::extra = [config](Platform::DI::ScopeBuilder& builder) { builder.RegisterInstance(config); };
    onPublish = [this](const Vorn::Events::PublishRecord& r) {
      const std::string suffix = "AppsflyerEvents::OnConversionDataReceived";
      // Matches on the end of the key, so the namespace in front doesn't matter. The length is
      // tested first: for a shorter key the unsigned subtraction would wrap round and compare
      // would throw.
      if (r.key.size() < suffix.size() || r.key.compare(r.key.size() - suffix.size(), suffix.size(), suffix) != 0) {
        return;
      }
      // The cast needs exactly this shared_ptr type and throws for any other payload, so the key
      // filter has to come before it.
      auto message = std::any_cast<std::shared_ptr<AppsflyerEvents::OnConversionDataReceived>>(*r.payload);
      conversions.emplace_back(message->Key(), message->Value());
    };
  }
  void TearDown() override {
    // Sandbox settings outlast the test that made them; without the reset a failed social start,
    // say, would carry over into the next test.
    Sandbox::Reset();
    GameTest::TearDown();
  }

  /// Starts the game and runs until the attribution SDK has reported its conversion data.
  void LaunchUntilConversionReport() {
    Launch();
    // The wait ends as soon as the callback is in the call log. The step after it gives the game
    // one more frame to act on the report before a test looks at the results.
    ASSERT_TRUE(RunUntil([] { return !CallLog::CallbacksFrom("Attribution").empty(); }, 10));
    Player::Step();
  }

  // Key and value of the conversion events in the order they were published, repeats included, so
  // a comparison also catches a wrong order or a second publish.
  std::vector<std::pair<std::string, std::string>> conversions;
};

TEST_F(OutsideServicesTest, StartsEachSdkInOrderAndWritesWhatItReceivedToTheDataFolder) {
  Platform::Log::Capture log;
  LaunchUntilConversionReport();

  // The purchase connector must be built and observing before StartSDK, which comes last.
  EXPECT_EQ(Methods("Attribution"),
            (std::vector<std::string>{"InitSDK", "PurchaseConnector.Init", "PurchaseConnector.SetIsSandbox",
                                      "PurchaseConnector.SetAutoLogPurchaseRevenue", "PurchaseConnector.Build",
                                      "PurchaseConnector.StartObservingTransactions", "StartSDK"}));
  const auto attribution = CallLog::CallsTo("Attribution");
  // Indexes follow the list above: 0 is InitSDK, 1 to 3 are the connector's Init, SetIsSandbox and
  // SetAutoLogPurchaseRevenue. The call log holds a placeholder where the key was passed.
  EXPECT_EQ(attribution[0].args, (std::vector<std::string>{"<key>", kAppId}));
  EXPECT_EQ(attribution[1].args, (std::vector<std::string>{"Google"}));
  EXPECT_EQ(attribution[2].args, (std::vector<std::string>{"false"}));
  EXPECT_EQ(attribution[3].args, (std::vector<std::string>{"true", "true"}));
  EXPECT_TRUE(Platform::Sdk::Attribution::PurchaseConnector::IsObserving());

  EXPECT_EQ(Methods("Social"), (std::vector<std::string>{"Init", "ActivateApp", "SetAdvertiserTrackingEnabled"}));
  EXPECT_TRUE(SocialSdk::AdvertiserTrackingEnabled());
  EXPECT_EQ(SocialSdk::ActivationCount(), 1);

  EXPECT_EQ(Platform::Sdk::Cloud::ServicesCore::EnvironmentName(), "IAP");
  EXPECT_EQ(Platform::Sdk::Cloud::ServicesCore::State(), Platform::Sdk::Cloud::ServicesState::Initialized);

  // The sandbox's conversion data holds "af_status" only.
  EXPECT_EQ(conversions, (std::vector<std::pair<std::string, std::string>>{{"af_status", "Organic"}}));

  // Stops the test here when nothing was written, since the next line reads element 0.
  ASSERT_FALSE(FileLines(Platform::Sdk::Attribution::Tracker::kFileName).empty());
  EXPECT_EQ(FileLines(Platform::Sdk::Attribution::Tracker::kFileName)[0]["appId"], kAppId);
  EXPECT_EQ(FileLines(SocialSdk::kFileName).size(), 4U);
  const auto cloud = FileLines(Platform::Sdk::Cloud::ServicesCore::kFileName);
  ASSERT_EQ(cloud.size(), 2U);
  EXPECT_EQ(cloud[0]["environment"], "IAP");

  // The developer key goes to the SDK only.
  EXPECT_FALSE(log.Contains(kDevKey));
  for (const auto& call : CallLog::All()) EXPECT_EQ(call.ToString().find(kDevKey), std::string::npos);
  for (const char* file : {Platform::Sdk::Attribution::Tracker::kFileName, SocialSdk::kFileName}) {
    const auto text = Platform::Storage::ReadAllText(Platform::Sdk::AnalyticsFilePath(file));
    ASSERT_TRUE(text);
    EXPECT_EQ(text->find(kDevKey), std::string::npos) << file;
  }
}

// One conversion report and what the game must make of it. In the refused cases the published list
// is empty: a bad report is dropped whole, not in part.
struct ConversionCase {
  // Becomes the end of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  json conversionData;  // what the stand-in reports (a text as it stands)
  std::vector<std::pair<std::string, std::string>> published;
  bool refused;  // a warning is logged and nothing is passed on
};

class ConversionDataTest : public OutsideServicesTest, public ::testing::WithParamInterface<ConversionCase> {};

TEST_P(ConversionDataTest, PassesOnTheThreeKeysAndRefusesWhatIsNotAnObject) {
  const ConversionCase& c = GetParam();
  Sandbox::Set(json{{"attribution", {{"conversionDelay", 0.2}, {"conversionData", c.conversionData}}}});
  Platform::Log::Capture log;
  LaunchUntilConversionReport();
  EXPECT_EQ(conversions, c.published);
  // Exactly one warning for a refused report and none for an accepted one, even if a key in it had
  // no value.
  EXPECT_EQ(log.Count(Platform::Log::Level::Warning, "nothing is passed on"), c.refused ? 1 : 0);
  // The start goes on whatever the data was.
  EXPECT_TRUE(RunUntil([this] { return !Only({"level load"}).empty(); }, 20));
}

// Well-formed and flat, with a key the game does pass on, so its length of 20016 characters is
// what gets it refused.
const std::string kLong = "{\"af_status\":\"" + std::string(20000, 'x') + "\"}";
// 15 arrays inside the object make 16 levels, which must still be accepted; the value comes out as
// the text of its 30 brackets.
const std::string kNested = "{\"campaign\":" + std::string(15, '[') + std::string(15, ']') + "}";
// The same shape with 3000 arrays. It is well-formed too, so the refusal is not one of syntax.
const std::string kDeep = "{\"campaign\":" + std::string(3000, '[') + std::string(3000, ']') + "}";

// The first case shows that the order is the game's own: media_source, af_status, campaign,
// neither as written nor alphabetical, and "other" is dropped. A null value publishes no event,
// while 3 becomes "3" and an object its compact JSON. Cases built from a string hand the game raw
// text to parse.
INSTANTIATE_TEST_SUITE_P(
    Cases, ConversionDataTest,
    ::testing::Values(
        ConversionCase{"AllThreeInKeyOrder",
                       json{{"campaign", "spring"}, {"af_status", "Non-organic"}, {"media_source", "ads"},
                            {"other", "x"}},
                       {{"media_source", "ads"}, {"af_status", "Non-organic"}, {"campaign", "spring"}},
                       false},
        ConversionCase{"NullValueIsNoValue", json{{"media_source", nullptr}, {"af_status", "Organic"}},
                       {{"af_status", "Organic"}}, false},
        ConversionCase{"NonTextValuesAsJson", json{{"af_status", 3}, {"campaign", json{{"id", true}}}},
                       {{"af_status", "3"}, {"campaign", "{\"id\":true}"}}, false},
        ConversionCase{"NestedValueWithinTheLimit", json(kNested),
                       {{"campaign", std::string(15, '[') + std::string(15, ']')}}, false},
        ConversionCase{"ValueNestedTooDeep", json(kDeep), {}, true},
        ConversionCase{"MalformedText", json("{\"af_status\": \"Organic\""), {}, true},
        ConversionCase{"Array", json::array({"af_status", "Organic"}), {}, true},
        ConversionCase{"Null", json(nullptr), {}, true},
        ConversionCase{"Number", json(42), {}, true},
        ConversionCase{"EmptyText", json(""), {}, true},
        ConversionCase{"HugeText", json(kLong), {}, true}),
    [](const ::testing::TestParamInfo<ConversionCase>& p) { return std::string(p.param.name); });

// Derives the network and placement from the format, so a mix-up between ads shows: "INTER" gives
// "net-INTER" and "place-INTER". The revenue 0.125 is exact in binary and survives the trip
// through JSON.
std::shared_ptr<const Platform::Sdk::Ads::AdInfo> Ad(const std::string& format, const std::string& unit) {
  Platform::Sdk::Ads::AdInfo ad;
  ad.adUnitId = unit;
  ad.adFormat = format;
  ad.networkName = "net-" + format;
  ad.placement = "place-" + format;
  ad.revenue = 0.125;
  return std::make_shared<const Platform::Sdk::Ads::AdInfo>(ad);
}

TEST_F(OutsideServicesTest, EveryAdFormatsRevenueIsReportedToAttribution) {
  LaunchUntilConversionReport();
  const std::vector<std::string> formats = {"BANNER", "INTER", "REWARDED"};
  for (const auto& format : formats) {
    Vorn::Events::VornBus::Publish(std::make_shared<AdEvents::OnAdRevenuePaid>(Ad(format, "test-unit-" + format)));
  }
  std::vector<json> ours;
  for (const auto& line : FileLines(Platform::Sdk::Attribution::Tracker::kFileName)) {
    // Keeps just the lines of the ads published here, whatever other revenue the game reported.
    // The kind is tested first because other lines need not have an ad unit to read. rfind from
    // position 0 is a test for the prefix.
    if (line["kind"] == "ad_revenue" && line["additional"]["ad_unit"].get<std::string>().rfind("test-unit-", 0) == 0) {
      ours.push_back(line);
    }
  }
  ASSERT_EQ(ours.size(), formats.size());
  // Compares by position, so the lines must also stand in the order the ads were published.
  for (size_t i = 0; i < formats.size(); ++i) {
    SCOPED_TRACE(formats[i]);
    EXPECT_EQ(ours[i]["monetizationNetwork"], "net-" + formats[i]);
    EXPECT_EQ(ours[i]["mediationNetwork"], "vorn_mediation");
    EXPECT_EQ(ours[i]["currency"], "USD");
    EXPECT_DOUBLE_EQ(ours[i]["revenue"].get<double>(), 0.125);
    // Compares the whole object, so an additional field that is not listed here fails as well.
    EXPECT_EQ(ours[i]["additional"], (json{{"ad_type", formats[i]},
                                           {"ad_unit", "test-unit-" + formats[i]},
                                           {"country", "US"},
                                           {"placement", "place-" + formats[i]}}));
  }
}

TEST_F(OutsideServicesTest, HidingTheGameStopsTimeAndShowingItGivesBackTheScaleItFound) {
  LaunchUntilConversionReport();
  ASSERT_TRUE(SocialSdk::IsInitialized());
  // 0 is a level that paused itself for its tutorial: it must stay paused.
  for (float found : {1.0f, 0.0f, 0.5f}) {
    SCOPED_TRACE(found);
    Platform::Time::SetTimeScale(found);
    // False hides the game and true shows it. For a found scale of 0.5 the scale goes 0.5, 0,
    // still 0 after the second hide, then 0.5 again.
    SocialSdk::SimulateOverlay(false);
    Player::Step();
    EXPECT_EQ(Platform::Time::timeScale(), 0.0f);
    SocialSdk::SimulateOverlay(false);  // a second hide must not take 0 as the scale to give back
    Player::Step();
    SocialSdk::SimulateOverlay(true);
    Player::Step();
    EXPECT_EQ(Platform::Time::timeScale(), found);
  }
  // A show with no hide before it leaves the scale alone.
  Platform::Time::SetTimeScale(0.25f);
  // The last scale given back in the loop was 0.5; a show that applied it again would turn 0.25
  // into 0.5.
  SocialSdk::SimulateOverlay(true);
  Player::Step();
  EXPECT_EQ(Platform::Time::timeScale(), 0.25f);
  Platform::Time::SetTimeScale(1.0f);
}

TEST_F(OutsideServicesTest, AFailedSocialStartIsLoggedAndActivatesNothing) {
  Sandbox::Set(json{{"social", {{"initializeSucceeds", false}}}});
  Platform::Log::Capture log;
  LaunchUntilConversionReport();
  // The launch helper waits for the attribution report alone, so the social SDK's answer needs a
  // wait of its own.
  ASSERT_TRUE(RunUntil([] { return !CallLog::CallbacksFrom("Social").empty(); }, 5));
  EXPECT_TRUE(log.Contains("Failed to Initialize the Facebook SDK"));
  EXPECT_EQ(Methods("Social"), (std::vector<std::string>{"Init"}));
  // A failed social start must not hold up the game: the level still loads.
  EXPECT_TRUE(RunUntil([this] { return !Only({"level load"}).empty(); }, 20));
}

TEST_F(OutsideServicesTest, AStartWithTheSocialSdkReadyActivatesAtOnceWithoutInitializingAgain) {
  LaunchUntilConversionReport();
  ASSERT_TRUE(SocialSdk::IsInitialized());
  // Drops the calls of the launch, so the list below holds those of the second start. The SDK's
  // activation count is not touched by this, which is why it reads 2: one from the launch, one
  // from here.
  CallLog::Clear();

  // A new service object finds the SDK already initialized. No frame is run before the checks, so
  // both calls must be made inside Initialize itself.
  Vorn::SDK::Facebook::FacebookService().Initialize();
  EXPECT_EQ(Methods("Social"), (std::vector<std::string>{"ActivateApp", "SetAdvertiserTrackingEnabled"}));
  EXPECT_EQ(SocialSdk::ActivationCount(), 2);
  EXPECT_TRUE(SocialSdk::AdvertiserTrackingEnabled());
}

}  // namespace
}  // namespace VornTest
