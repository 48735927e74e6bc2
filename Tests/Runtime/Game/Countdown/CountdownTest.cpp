/*
 * Checks the countdowns through the bus: one event adds a key, another starts it, and change and
 * stop events report back. The fixture sets the clock, steps half-second frames, collects both
 * kinds of report and looks into the saved records in DataView. A record that is still active
 * makes the next start a resume from its saved time, which the tests arrange by writing such a
 * record or by disposing the presenter. The last tests call the text formatting and the time
 * arithmetic directly.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "Platform/Loop/Player.h"
#include "Platform/Time/Clock.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Events/CountdownEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Component/Countdown/CountdownPresenter.h"
#include "Runtime/Game/Component/Countdown/CountdownService.h"

using namespace Vorn::Game::Component::Countdown;
using namespace std::chrono_literals;
using Platform::Player;
using Vorn::Data::DataView;
using Vorn::Events::CountdownEvents;
using Vorn::Events::HandlerId;
using Vorn::Events::TimeSpan;
using Vorn::Events::VornBus;

namespace {

const std::string kKey = "button_events.energy_claim_countdown";

struct Change {
  std::string key;
  TimeSpan remaining;
  std::string text;
  bool operator==(const Change&) const = default;
};
struct Stop {
  std::string key;
  // Whole durations that passed before a resume. It is 0 when a run simply reaches its end.
  int intervals;
  // False when a resume only reports passed intervals and the countdown goes on, true when it has
  // ended.
  bool stopped;
  bool operator==(const Stop&) const = default;
};

// GoogleTest finds these operators through the argument's namespace and prints readable values
// when a comparison fails.
std::ostream& operator<<(std::ostream& out, const Change& c) {
  return out << "(" << c.key << ", " << std::chrono::duration<double>(c.remaining).count() << "s, \"" << c.text << "\")";
}
std::ostream& operator<<(std::ostream& out, const Stop& s) {
  return out << "(" << s.key << ", " << s.intervals << ", " << s.stopped << ")";
}

TimeSpan Seconds(double s) { return std::chrono::duration_cast<TimeSpan>(std::chrono::duration<double>(s)); }

class CountdownTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Player::Reset();
    VornBus::ResetForTests();
    DataView::Clear();
    // Two frames make one second. 0.5 is exact in binary, so the sums do not drift and the tests
    // can compare times for equality.
    Player::SetFrameDelta(0.5f);
    // A fixed present, so that the results do not depend on the clock of the machine.
    Platform::Clock::SetNow(std::chrono::system_clock::time_point{} + std::chrono::hours(24 * 365 * 55));
    VornBus::Subscribe(CountdownEvents::ON_CHANGE, HandlerId::Unique(),
                       [this](const std::tuple<std::string, TimeSpan, std::string>& p) {
                         changes.push_back({std::get<0>(p), std::get<1>(p), std::get<2>(p)});
                       });
    VornBus::Subscribe(CountdownEvents::ON_STOP, HandlerId::Unique(), [this](const std::tuple<std::string, int, bool>& p) {
      stops.push_back({std::get<0>(p), std::get<1>(p), std::get<2>(p)});
    });
    // Created after both subscriptions, so no report of the presenter can be missed.
    presenter = std::make_unique<CountdownPresenter>(service);
    presenter->Initialize();
  }
  void TearDown() override {
    // The presenter goes first, while the service, the bus and the data it works with are still
    // there.
    presenter.reset();
    service.reset();
    Player::Reset();
    VornBus::ResetForTests();
    DataView::Clear();
  }

  // The zero span is only a filler for the payload. The duration arrives with Start.
  static void Add(const std::string& key) { VornBus::Publish(CountdownEvents::ON_ADD, {key, TimeSpan::zero()}); }
  static void Start(const std::string& key, TimeSpan duration) {
    VornBus::Publish(CountdownEvents::START_COUNTDOWN, {key, duration});
  }
  // Creates an empty record when the key is missing, so a test for absence must use contains
  // instead.
  static CountdownData& Record(const std::string& key) { return DataView::Data().countdowns[key]; }
  // A saved record of an earlier session, started `ago` before now.
  static void SaveActive(const std::string& key, TimeSpan ago) {
    // A negative span puts the start into the future, as after a clock that was set back.
    Record(key) = CountdownData{CountdownService::Now() - ago, true};
  }
  // Find gives null for a key that was not added, which counts as not playing.
  bool Playing(const std::string& key) const { return service->Find(key) && service->Find(key)->IsPlaying(); }

  std::shared_ptr<CountdownService> service = std::make_shared<CountdownService>();
  std::unique_ptr<CountdownPresenter> presenter;
  std::vector<Change> changes;
  std::vector<Stop> stops;
};

TEST_F(CountdownTest, NewKeyCountsDownEverySecondAndStopsAtZero) {
  Add(kKey);
  EXPECT_TRUE(changes.empty()) << "adding announces nothing";
  ASSERT_TRUE(DataView::Data().countdowns.contains(kKey));
  EXPECT_FALSE(Record(kKey).isActive);

  // No frame runs between this line and the start, so the two times must match exactly.
  const auto startedAt = CountdownService::Now();
  Start(kKey, 10s);
  EXPECT_TRUE(Record(kKey).isActive);
  EXPECT_EQ(Record(kKey).firstEnterTime, startedAt);
  // Two seconds more than the countdown needs, so that a report after the end would show up.
  Player::RunFor(12);

  // A first start announces the resting value zero before the full duration. Then come 9 down to 1
  // and the final zero, 12 reports in all.
  std::vector<Change> expected{{kKey, 0s, "Ended."}, {kKey, 10s, "10 seconds"}};
  for (int s = 9; s >= 1; --s) expected.push_back({kKey, Seconds(s), std::to_string(s) + " seconds"});
  expected.push_back({kKey, 0s, "Ended."});
  EXPECT_EQ(changes, expected);
  EXPECT_EQ(stops, (std::vector<Stop>{{kKey, 0, true}}));
  EXPECT_FALSE(Record(kKey).isActive);
  EXPECT_FALSE(Playing(kKey));
}

TEST_F(CountdownTest, FractionalDurationAnnouncesHalfSecondsAndStopsBelowZero) {
  Add(kKey);
  // Steps of one second take 3.5 to 0.5 and then to -0.5 without touching zero, so the end has to
  // be recognised at or below zero.
  Start(kKey, Seconds(3.5));
  Player::RunFor(6);
  std::vector<TimeSpan> remaining;
  for (const auto& c : changes) remaining.push_back(c.remaining);
  // The stop at -0.5 seconds sets the value back to zero, which is announced too.
  EXPECT_EQ(remaining,
            (std::vector<TimeSpan>{0s, Seconds(3.5), Seconds(2.5), Seconds(1.5), Seconds(0.5), Seconds(-0.5), 0s}));
  EXPECT_EQ(changes.back().text, "Ended.");
  EXPECT_EQ(stops, (std::vector<Stop>{{kKey, 0, true}}));
}

TEST_F(CountdownTest, ResumeCountsPassedIntervalsAndRunsTheRest) {
  SaveActive(kKey, 9h);
  const auto savedStart = Record(kKey).firstEnterTime;
  Add(kKey);
  Start(kKey, 4h);

  // 9 hours hold two whole 4 hour intervals and 1 hour more, which leaves 3 hours of the third.
  // The flag is false because that third interval keeps running.
  EXPECT_EQ(stops, (std::vector<Stop>{{kKey, 2, false}}));
  ASSERT_FALSE(changes.empty());
  EXPECT_EQ(changes.back(), (Change{kKey, 3h, "3 hours"}));
  EXPECT_TRUE(Playing(kKey));
  EXPECT_TRUE(Record(kKey).isActive);
  EXPECT_EQ(Record(kKey).firstEnterTime, savedStart) << "the start time is not moved by a resume";
}

TEST_F(CountdownTest, ResumeOnAnIntervalBoundaryCountsTheIntervalsAndRunsAFullOne) {
  SaveActive(kKey, 8h);
  Add(kKey);
  Start(kKey, 4h);
  EXPECT_EQ(stops, (std::vector<Stop>{{kKey, 2, false}}));
  ASSERT_FALSE(changes.empty());
  // 8 hours are exactly two intervals. The remainder is a full 4 hours and not zero, since zero
  // would end the countdown at once.
  EXPECT_EQ(changes.back(), (Change{kKey, 4h, "4 hours"}));
  EXPECT_TRUE(Playing(kKey));
  EXPECT_TRUE(Record(kKey).isActive);
}

// The device clock was set back after the start: the start lies ahead, which counts as just started.
TEST_F(CountdownTest, ResumeAfterTheClockWasSetBackRunsTheWholeDuration) {
  SaveActive(kKey, -3h);
  Add(kKey);
  Start(kKey, 4h);
  EXPECT_TRUE(stops.empty());
  ASSERT_FALSE(changes.empty());
  EXPECT_EQ(changes.back(), (Change{kKey, 4h, "4 hours"}));
  EXPECT_TRUE(Playing(kKey));
}

TEST_F(CountdownTest, AKeyAddedTwiceAnnouncesEachChangeOnce) {
  Add(kKey);
  Add(kKey);
  Start(kKey, 3s);
  Player::RunFor(5);
  // A second subscription for the same key would make each of these rows appear twice.
  EXPECT_EQ(changes, (std::vector<Change>{{kKey, 0s, "Ended."},
                                          {kKey, 3s, "3 seconds"},
                                          {kKey, 2s, "2 seconds"},
                                          {kKey, 1s, "1 seconds"},
                                          {kKey, 0s, "Ended."}}));
  EXPECT_EQ(stops, (std::vector<Stop>{{kKey, 0, true}}));
}

TEST_F(CountdownTest, StopRequestEndsTheRunWithoutStopNotice) {
  Add(kKey);
  Start(kKey, 10s);
  Player::RunFor(3);
  VornBus::Publish(CountdownEvents::STOP_COUNTDOWN, kKey);
  ASSERT_FALSE(changes.empty());
  // A requested stop sets the value back to zero, and that is announced as a change. The stop
  // event is kept for countdowns that end or pass intervals by themselves.
  EXPECT_EQ(changes.back(), (Change{kKey, 0s, "Ended."}));
  const size_t announced = changes.size();
  Player::RunFor(10);
  EXPECT_EQ(changes.size(), announced) << "a stopped countdown announces nothing more";
  EXPECT_TRUE(stops.empty());
  EXPECT_FALSE(Record(kKey).isActive);
}

TEST_F(CountdownTest, DisposeStopsPlayingCountdownsButKeepsThemActiveForTheNextLaunch) {
  Add(kKey);
  Add("other");
  Start(kKey, 10s);
  Player::RunFor(2);
  presenter->Dispose();
  EXPECT_FALSE(Playing(kKey));
  // Disposing ends the ticking but is not a stop: the active flag stays, and the next launch
  // resumes because of it. The other key was added but not started, so it stays inactive.
  EXPECT_TRUE(Record(kKey).isActive);
  EXPECT_FALSE(Record("other").isActive);
  const size_t announced = changes.size();
  Player::RunFor(10);
  EXPECT_EQ(changes.size(), announced);
  EXPECT_TRUE(stops.empty());

  // Next launch: a new presenter resumes from the saved start.
  presenter = std::make_unique<CountdownPresenter>(service = std::make_shared<CountdownService>());
  presenter->Initialize();
  // The new service knows no keys yet, so the key is added again. Its saved record is still
  // active, which turns the start below into a resume.
  Add(kKey);
  Start(kKey, 10s);
  EXPECT_TRUE(Playing(kKey));
  // About 12 seconds have gone by since the first start. One 10 second interval is over and
  // roughly 8 seconds of the next are left, so the value lies strictly between the bounds.
  EXPECT_LT(changes.back().remaining, 10s);
  EXPECT_GT(changes.back().remaining, 0s);
}

TEST_F(CountdownTest, RequestsForKeysNeverAddedAreIgnored) {
  Start("unknown", 10s);
  VornBus::Publish(CountdownEvents::STOP_COUNTDOWN, std::string("unknown"));
  Player::RunFor(2);
  EXPECT_TRUE(changes.empty());
  EXPECT_TRUE(stops.empty());
  EXPECT_FALSE(DataView::Data().countdowns.contains("unknown"));
}

TEST_F(CountdownTest, StartWithNothingToCountStopsAtOnce) {
  // The second round adds the same key again and must end the same way as the first.
  for (TimeSpan duration : {TimeSpan::zero(), TimeSpan(-5s)}) {
    stops.clear();
    Add(kKey);
    Start(kKey, duration);
    EXPECT_EQ(stops, (std::vector<Stop>{{kKey, 0, true}}));
    EXPECT_FALSE(Playing(kKey));
    EXPECT_FALSE(Record(kKey).isActive);
  }
}

TEST_F(CountdownTest, RestartingAPlayingCountdownStartsOver) {
  Add(kKey);
  Start(kKey, 10s);
  Player::RunFor(3);
  VornBus::Publish(CountdownEvents::STOP_COUNTDOWN, kKey);
  changes.clear();
  Start(kKey, 5s);
  Player::RunFor(7);
  ASSERT_GE(changes.size(), 2u);
  // Here the leading "Ended." of a first start is missing: the stop had already set the value to
  // zero, so the new duration is the first change.
  EXPECT_EQ(changes.front(), (Change{kKey, 5s, "5 seconds"}));
  // The single stop comes from the 5 second run reaching its end. The request that broke off the
  // first run adds none.
  EXPECT_EQ(stops, (std::vector<Stop>{{kKey, 0, true}}));
}

TEST(CountdownFormatTest, DisplayTexts) {
  // The text uses the largest unit that fits and the next smaller one, if that is not zero. 8 days
  // and 1 hour give "1w 1d" and lose the hour, and 2 hours and 10 seconds give "2 hours" because
  // the minutes are zero. A positive span below one second has no whole unit and gives an empty
  // text, while zero or less gives "Ended."
  const struct {
    TimeSpan span;
    const char* text;
  } cases[] = {
      {TimeSpan::zero(), "Ended."},
      {TimeSpan(-3s), "Ended."},
      {Seconds(0.4), ""},
      {5s, "5 seconds"},
      {1s, "1 seconds"},
      {7min + 5s, "7m 5s"},
      {7min, "7 minutes"},
      {5h + 30min, "5h 30m"},
      {2h, "2 hours"},
      {2h + 10s, "2 hours"},
      {72h + 4h, "3d 4h"},
      {24h, "1 days"},
      {24h * 8 + 1h, "1w 1d"},
      {24h * 9, "1w 2d"},
      {24h * 14, "2 weeks"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CountdownPresenter::FormatTime(c.span), c.text) << std::chrono::duration<double>(c.span).count() << "s";
  }
}

// These functions are static and depend only on the clock, so no bus, data or presenter is set up.
class CountdownCalculationTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Player::Reset();
    Platform::Clock::SetNow(std::chrono::system_clock::time_point{} + std::chrono::hours(24 * 365 * 55));
  }
  void TearDown() override { Player::Reset(); }
  // A negative span gives a start that lies ahead of now.
  static Vorn::Data::DateTime Ago(TimeSpan span) { return CountdownService::Now() - span; }
};

TEST_F(CountdownCalculationTest, RemainingTimeAndIntervals) {
  // 9 hours divided by 4 give 2 intervals with 1 hour over, and 4 minus 1 leaves 3 hours.
  EXPECT_EQ(CountdownService::CalculateRemaningTimeAndIntervalCount(Ago(9h), 4h), std::make_pair(TimeSpan(3h), 2));
  EXPECT_EQ(CountdownService::CalculateRemaningTimeAndIntervalCount(Ago(1h), 4h), std::make_pair(TimeSpan(3h), 0));
  EXPECT_EQ(CountdownService::CalculateRemaningTimeAndIntervalCount(Ago(8h), 4h), std::make_pair(TimeSpan(4h), 2))
      << "on a boundary a full interval is left";
  // A zero duration must not be divided by, so it yields no time and no intervals.
  EXPECT_EQ(CountdownService::CalculateRemaningTimeAndIntervalCount(Ago(1h), TimeSpan::zero()),
            std::make_pair(TimeSpan::zero(), 0));
  // The earliest date with a one second interval makes the count as large as it can get. Only its
  // sign is checked.
  const auto never = CountdownService::CalculateRemaningTimeAndIntervalCount(Vorn::Data::MinDateTime(), 1s);
  EXPECT_GT(never.second, 0) << "a start at the smallest date does not overflow into a negative count";

  EXPECT_EQ(CountdownService::CalculateRemainingTime(Ago(1h), 4h), TimeSpan(3h));
  // This form does not wrap into a next interval: 5 of 4 hours leave zero, where the interval form
  // would leave 3 hours.
  EXPECT_EQ(CountdownService::CalculateRemainingTime(Ago(5h), 4h), TimeSpan::zero());
  EXPECT_EQ(CountdownService::CalculateIntervalCount(Ago(9h), 4h), 2);

  // A start ahead of now (the clock was set back): nothing has passed yet.
  EXPECT_EQ(CountdownService::CalculateRemaningTimeAndIntervalCount(Ago(-1h), 4h), std::make_pair(TimeSpan(4h), 0));
  // More than two whole intervals ahead, so a plain division would give -2. The count has to stay
  // at 0 and the full duration remains.
  EXPECT_EQ(CountdownService::CalculateRemaningTimeAndIntervalCount(Ago(-9h), 4h), std::make_pair(TimeSpan(4h), 0));
  EXPECT_EQ(CountdownService::CalculateRemainingTime(Ago(-1h), 4h), TimeSpan(4h));
  EXPECT_EQ(CountdownService::CalculateIntervalCount(Ago(-9h), 4h), 0);
}

TEST_F(CountdownCalculationTest, GainedAmountIsCappedAtTheMaximum) {
  // The gain is the number of whole 4 hour intervals times perInterval, added to current. In the
  // third row 1 + 2 * 3 = 7 is cut to 5. The cap limits only what is gained, so an amount of 7
  // that is already above 5 is not lowered.
  const struct {
    TimeSpan ago;
    int perInterval, current, max, expected;
  } cases[] = {
      {9h, 1, 1, 5, 3},    // two intervals, one each
      {9h, 2, 1, 10, 5},   // two intervals, two each
      {9h, 3, 1, 5, 5},    // capped
      {3h, 1, 1, 5, 1},    // no whole interval yet
      {9h, 1, 7, 5, 7},    // already above the cap: kept
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CountdownService::CalculateGainedAmount(Ago(c.ago), 4h, c.perInterval, c.current, c.max), c.expected);
  }
}

}  // namespace
