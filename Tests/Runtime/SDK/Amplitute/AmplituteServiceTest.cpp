/*
 * Publishes game messages on the bus and checks the names, parameters and order of the records
 * that the analytics client receives from the service. Before Start() nothing is sent; afterwards
 * bus messages become events or user properties, with the game context and remembered session or
 * level data added. Time-dependent tests fix the wall clock first. Whole-value comparisons on
 * ordered_json also fix the order of the keys, because its objects compare entry by entry in
 * sequence.
 */
#include <ctime>

#include "Platform/Log/Log.h"
#include "Platform/Sdk/Ads/AdRecords.h"
#include "Platform/Time/Clock.h"
#include "Runtime/Events/AdEvents.h"
#include "Runtime/Events/AppsflyerEvents.h"
#include "Runtime/Events/BootstrapEvents.h"
#include "Runtime/Events/IAPEvents.h"
#include "Runtime/Events/LevelEvents.h"
#include "Runtime/Events/ResourceEvents.h"
#include "Runtime/Events/SessionEvents.h"
#include "Tests/Runtime/SDK/Amplitute/AmplituteFixture.h"

namespace AmplituteTest {
namespace {

using Platform::Sdk::Ads::AdInfo;
using Platform::Sdk::Ads::ErrorInfo;
using Vorn::Context::GameContext;
using Vorn::Context::VornContext;
using Vorn::Events::AdEvents;
using Vorn::Events::AppsflyerEvents;
using Vorn::Events::BootstrapEvents;
using Vorn::Events::IAPEvents;
using Vorn::Events::LevelEvents;
using Vorn::Events::ResourceEvents;
using Vorn::Events::SessionEvents;

// Builds the message through its setters, so that tests can publish a step in one line.
BootstrapEvents::OnStep Step(int number, const std::string& name) {
  BootstrapEvents::OnStep step;
  step.SetStepNumber(number);
  step.SetStepName(name);
  return step;
}

// A wall-clock time at noon local time on the given date.
Platform::Clock::WallTime LocalNoon(int year, int month, int day) {
  // std::tm counts years from 1900 and months from 0, so 5 March 2026 is stored as 126, 2 and 5.
  // Noon keeps the date well away from midnight, where a short advance would change the day.
  std::tm local{};
  local.tm_year = year - 1900;
  local.tm_mon = month - 1;
  local.tm_mday = day;
  local.tm_hour = 12;
  // A negative value lets mktime work out whether daylight saving applies; a fixed 0 or 1 could
  // shift the hour.
  local.tm_isdst = -1;
  return std::chrono::system_clock::from_time_t(std::mktime(&local));
}

// Gives each record field its own value, so a parameter filled from the wrong field fails the
// comparison.
std::shared_ptr<const AdInfo> Ad() {
  AdInfo ad;
  ad.adUnitId = "unit-42";
  ad.adFormat = "REWARDED";
  ad.networkName = "net";
  ad.networkPlacement = "placement-9";
  ad.revenue = 0.0125;
  return std::make_shared<const AdInfo>(ad);
}

using AmplituteServiceTest = AmplituteFixture;

TEST_F(AmplituteServiceTest, NothingIsSentBeforeTheStartAndStoredStepsArriveAtIt) {
  // Nobody is subscribed yet, so the bus has to keep these two steps until the service starts.
  Publish(Step(0, "Init"));
  Publish(Step(1, "Data"));
  LevelEvents::OnLevelStart start;
  start.SetLevelNumber(3);
  Publish(start);
  VornBus::Publish(IAPEvents::ON_NOADS_PURCHASED);
  // Direct calls before the start must be ignored as well, not just bus messages.
  service->SetBannerClose();
  service->SendEvent("Custom", ordered_json{{"a", 1}});

  // Reads the unfiltered records, so uploads and user properties would be noticed too.
  EXPECT_TRUE(Client::Instance().Records().empty());
  EXPECT_FALSE(VornBus::HasSubscriber<BootstrapEvents::OnStep>());

  Start();
  const auto steps = Named("Bootstrap");
  ASSERT_EQ(steps.size(), 2U);
  // The names are compared in sequence, so a reordered parameter fails here even when its value is
  // right.
  EXPECT_EQ(Keys(steps[0].value), (std::vector<std::string>{"bootstrap_step_nb", "bootstrap_step_name", "duration"}));
  EXPECT_EQ(steps[0].value["bootstrap_step_nb"], 0);
  EXPECT_EQ(steps[0].value["bootstrap_step_name"], "Init");
  EXPECT_TRUE(steps[0].value["duration"].is_number_float());
  EXPECT_EQ(steps[1].value["bootstrap_step_nb"], 1);
  EXPECT_EQ(steps[1].value["bootstrap_step_name"], "Data");
  EXPECT_TRUE(Client::Instance().IsInitialized());

  // After the start, steps arrive directly: two stored ones and this one make three.
  Publish(Step(4, "Later"));
  EXPECT_EQ(Named("Bootstrap").size(), 3U);
}

TEST_F(AmplituteServiceTest, KeysAreNeverLogged) {
  // Created before the start, so log lines written while the service receives its keys are
  // captured too.
  Platform::Log::Capture capture;
  Start();
  Publish(Step(0, "Init"));
  Publish(SessionEvents::OnSessionEnd{});
  // Shows that the capture works; with an empty log the two checks below would pass without
  // proving anything.
  ASSERT_TRUE(capture.Contains("Bootstrap => "));
  EXPECT_FALSE(capture.Contains(kKey));
  EXPECT_FALSE(capture.Contains(kSecret));
}

TEST_F(AmplituteServiceTest, LevelEventsCarryNumberTypeAndFrameRate) {
  Start();
  // The end messages below set just a result, so the level number and type in LevelEnd must come
  // from this start message.
  LevelEvents::OnLevelStart start;
  start.SetLevelNumber(7);
  start.SetLevelType("race");
  Publish(start);

  const auto starts = Named("LevelStart");
  ASSERT_EQ(starts.size(), 1U);
  EXPECT_EQ(starts[0].value, (ordered_json{{"level_number", 7}, {"level_type", "race"}}));

  // Both ends follow the same start, which shows that the number and type survive the first end.
  for (auto result : {LevelEvents::GameResult::Success, LevelEvents::GameResult::Fail}) {
    LevelEvents::OnLevelEnd end;
    end.Result = result;
    Publish(end);
  }
  const auto ends = Named("LevelEnd");
  ASSERT_EQ(ends.size(), 2U);
  EXPECT_EQ(Keys(ends[0].value),
            (std::vector<std::string>{"level_number", "level_type", "average_fps", "lowest_fps", "result"}));
  EXPECT_EQ(ends[0].value["level_number"], 7);
  EXPECT_EQ(ends[0].value["level_type"], "race");
  // No sample was taken during the level.
  EXPECT_FLOAT_EQ(ends[0].value["average_fps"].get<float>(), 30.0F);
  // This is the largest float, the starting value for the lowest average, and it is reported
  // unchanged when no sample was taken.
  EXPECT_FLOAT_EQ(ends[0].value["lowest_fps"].get<float>(), 3.4028235e38F);
  // Success is sent as win and Fail as lost, not under the names of the enum.
  EXPECT_EQ(ends[0].value["result"], "win");
  EXPECT_EQ(ends[1].value["result"], "lost");
}

TEST_F(AmplituteServiceTest, ResourceChangeCarriesNameAmountsAndContext) {
  Start();
  // The message has no context of its own; the service adds the current one, which appears as
  // main_menu in the event.
  VornContext::CreateContext(GameContext::MainMenu);
  ResourceEvents::OnChange change;
  change.Type = Vorn::Game::Resource::ResourceType::Gold;
  change.ChangeAmount = -25;
  change.Balance = 175;
  Publish(change);

  const auto events = Named("ResourceChange");
  ASSERT_EQ(events.size(), 1U);
  EXPECT_EQ(events[0].value, (ordered_json{{"resource_name", "gold"},
                                           {"change_amount", -25},
                                           {"balance", 175},
                                           {"context", "main_menu"}}));
}

TEST_F(AmplituteServiceTest, SessionEndMeasuresFromTheStartAndUploads) {
  // Set before the start, because the session's duration is measured from there.
  Platform::Clock::SetNow(LocalNoon(2026, 3, 5));
  Start();
  VornContext::CreateContext(GameContext::Inlevel);
  Platform::Clock::Advance(90.0);
  Publish(SessionEvents::OnSessionEnd{});

  const auto ends = Named("SessionEnd");
  ASSERT_EQ(ends.size(), 1U);
  EXPECT_EQ(Keys(ends[0].value),
            (std::vector<std::string>{"first_daily_session", "session_id", "session_duration", "game_context"}));
  // No session start was published in this test, so the flag keeps its false value.
  EXPECT_EQ(ends[0].value["first_daily_session"], false);
  EXPECT_TRUE(ends[0].value["session_duration"].is_number_float());
  // Advancing the clock by 90 s gives the duration; the tolerance allows for time that passes
  // besides.
  EXPECT_NEAR(ends[0].value["session_duration"].get<double>(), 90.0, 0.5);
  EXPECT_EQ(ends[0].value["game_context"], "in_level");
  const auto records = Client::Instance().Records();
  ASSERT_FALSE(records.empty());
  // The upload has to follow the event: sent before it, SessionEnd would not be part of that
  // upload.
  EXPECT_EQ(records.back().kind, "upload");
  EXPECT_EQ(records[records.size() - 2].name, "SessionEnd");
}

struct DayCase {
  const char* name;
  // A day of the month, with -1 for a player who has had no session yet.
  int previousDayIndex;
  bool expectedFirst;
};

TEST_F(AmplituteServiceTest, FirstDailySessionComparesTheDayOfTheMonth) {
  const DayCase cases[] = {
      {"never started", -1, true},
      {"the 5th of an earlier month", 5, false},
      {"another day", 4, true},
  };
  // Today is the 5th: a stored 5 gives false, while 4 and -1 give true.
  Platform::Clock::SetNow(LocalNoon(2026, 3, 5));
  Start();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    auto& data = Vorn::Data::DataView::Data();
    // Set again in each round, because handling the session start overwrites it with 5.
    data.PreviousDayIndex = c.previousDayIndex;
    // A local copy is kept so that its session id can be compared with the one in the event.
    const SessionEvents::OnSessionStart message;
    VornBus::Publish(std::make_shared<SessionEvents::OnSessionStart>(message));
    const auto starts = Named("SessionStart");
    ASSERT_FALSE(starts.empty());
    // Events from earlier rounds are still recorded, so the newest one is at the back.
    EXPECT_EQ(starts.back().value["first_daily_session"], c.expectedFirst);
    EXPECT_EQ(starts.back().value["session_id"], message.SessionID());
    EXPECT_EQ(data.PreviousDayIndex, 5);

    Publish(SessionEvents::OnSessionEnd{});
    // By now the stored day is 5 in all rounds. A comparison made afresh would give false, so the
    // end event must reuse the answer found at the session start.
    EXPECT_EQ(Named("SessionEnd").back().value["first_daily_session"], c.expectedFirst);
  }
}

TEST_F(AmplituteServiceTest, AdEventsCarryContextRecordAndExtras) {
  Start();
  VornContext::CreateContext(GameContext::Inlevel);
  // Shared and constant, like the ad record; its message text is what AdFail reports as the
  // reason.
  auto error = std::make_shared<const ErrorInfo>(ErrorInfo{3, "no fill", 0, ""});
  Publish(AdEvents::OnAdDisplayed(Ad(), "-", "multiply"));
  Publish(AdEvents::OnAdHidden(Ad(), "", ""));
  Publish(AdEvents::OnAdClicked(Ad(), "level_end", ""));
  Publish(AdEvents::OnAdRevenuePaid(Ad(), "", ""));
  Publish(AdEvents::OnAdReceivedReward(Ad(), "", ""));
  Publish(AdEvents::OnAdDisplayFailed(Ad(), "x", "multiply", error));
  Publish(AdEvents::OnAdDisplayFailed(Ad(), "", ""));
  Publish(AdEvents::OnAdDisplayed(Ad(), std::nullopt, "level_end"));  // a request that set no context

  const auto events = Events();
  ASSERT_EQ(events.size(), 8U);
  // The ad unit id appears twice, as reward and as ad_unit_id. The tag given to the messages, such
  // as multiply, appears in no expected value.
  const ordered_json base = {{"provider", "placement-9"}, {"reward", "unit-42"}, {"ad_type", "REWARDED"},
                             {"ad_unit_id", "unit-42"}};
  // The game context comes first, then an underscore and the request's context: x gives
  // in_level_x, and an empty text gives plain in_level.
  auto expected = [&base](const std::string& context) {
    ordered_json out = {{"context", context}};
    // Added after context so that the keys stand in the order in which the service writes them.
    out.update(base);
    return out;
  };
  // Click and paid events carry the revenue; the show, complete, reward and fail events do not,
  // although their ad record has one.
  auto withRevenue = expected("in_level_level_end");
  withRevenue["revenue"] = 0.0125;
  auto paid = expected("in_level");
  paid["revenue"] = 0.0125;
  auto failed = expected("in_level_x");
  failed["reason"] = "no fill";

  EXPECT_EQ(events[0].name, "AdShow");
  EXPECT_EQ(events[0].value, expected("in_level_-"));
  EXPECT_EQ(events[1].name, "AdComplete");
  EXPECT_EQ(events[1].value, expected("in_level"));
  EXPECT_EQ(events[2].name, "AdClick");
  EXPECT_EQ(events[2].value, withRevenue);
  EXPECT_EQ(events[3].name, "AdPaid");
  EXPECT_EQ(events[3].value, paid);
  EXPECT_EQ(events[4].name, "AdRecievedReward");
  EXPECT_EQ(events[4].value, expected("in_level"));
  EXPECT_EQ(events[5].name, "AdFail");
  EXPECT_EQ(events[5].value, failed);
  EXPECT_EQ(events[6].name, "AdFail");
  EXPECT_EQ(events[6].value, expected("in_level"));  // no error record: no reason
  // An unset context keeps the underscore and gives in_level_, while an empty one drops it.
  EXPECT_EQ(events[7].value, expected("in_level_")) << "unset is not empty";
}

TEST_F(AmplituteServiceTest, UserPropertiesFromConversionDataAndPurchases) {
  Start();
  Publish(AppsflyerEvents::OnConversionDataReceived("media_source", "organic"));
  VornBus::Publish(IAPEvents::ON_NOADS_PURCHASED);
  VornBus::Publish(IAPEvents::ON_NOADS_PURCHASED);
  service->SetABTestGroup("B");
  service->SetBannerClose();

  const auto properties = UserProperties();
  // One from the conversion data, two from the repeated purchase, which is not merged, and one
  // from each direct call.
  ASSERT_EQ(properties.size(), 5U);
  EXPECT_EQ(properties[0].name, "media_source");
  EXPECT_EQ(properties[0].value, "organic");
  EXPECT_EQ(properties[1].name, "is_no_ads");
  EXPECT_EQ(properties[1].value, true);
  EXPECT_EQ(properties[2].name, "is_no_ads");
  EXPECT_EQ(properties[3].name, "ab_test_group");
  EXPECT_EQ(properties[3].value, "B");
  EXPECT_EQ(properties[4].name, "banner_close");
  EXPECT_EQ(properties[4].value, true);
}

// If the second start subscribed again, the single step would be recorded twice.
TEST_F(AmplituteServiceTest, ASecondStartDoesNotDoubleTheEvents) {
  Start();
  Start();
  Publish(Step(0, "Init"));
  EXPECT_EQ(Named("Bootstrap").size(), 1U);
}

// Destroying the service has to remove its subscriptions; a handler left in the bus would be
// called on a destroyed object.
TEST_F(AmplituteServiceTest, ADestroyedServiceHearsNothing) {
  Start();
  service.reset();
  Publish(Step(0, "Init"));
  EXPECT_TRUE(Named("Bootstrap").empty());
}

}  // namespace
}  // namespace AmplituteTest
