#include <limits>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "Platform/DI/ScopeBuilder.h"
#include "Platform/DI/LifetimeScope.h"
#include "Platform/Random/Random.h"
#include "ReminderFixture.h"

namespace ReminderTest {
namespace {

using std::chrono::milliseconds;

struct TimeCase {
  std::string name;
  int hour, minute, second;
  milliseconds fraction;
  int targetHour;
  int everyHours;
  long long firstSeconds;  // trigger of the first reminder

  // GoogleTest finds this by argument lookup and prints the case name; without it a failure would
  // show the raw bytes of the struct.
  friend void PrintTo(const TimeCase& c, std::ostream* os) { *os << c.name; }
};

// ReminderFixture already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class ScheduleTable : public ReminderFixture, public ::testing::WithParamInterface<TimeCase> {};

TEST_P(ScheduleTable, SevenRemindersFromTheFirstDueTargetHour) {
  const TimeCase& c = GetParam();
  auto& data = Vorn::Data::DataView::Data();
  data.NotiTargetHour = c.targetHour;
  data.NotiCheckEveryHour = c.everyHours;
  // The fixture's zone has no daylight saving, so the steps between reminders can be checked as
  // plain multiples of 3600 seconds.
  SetLocalNow(2026, 5, 12, c.hour, c.minute, c.second, c.fraction);

  // Disposing the service is what schedules, so hours and clock have to be set before this line.
  Make().Dispose();

  const auto pending = Notifications::Pending();
  ASSERT_EQ(pending.size(), 7u);
  for (size_t i = 0; i < pending.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(pending[i].identifier, "plovek-notif-id-" + std::to_string(i));
    // With 12-hour steps and a first trigger at 5402, the second is due at 5402 + 43200 = 48602.
    EXPECT_EQ(pending[i].trigger.seconds, c.firstSeconds + static_cast<long long>(i) * c.everyHours * 3600);
    EXPECT_FALSE(pending[i].trigger.repeats);
    if (c.fraction.count() != 0) continue;  // rounded to the nearest second: the face may read :01
    // Reminders fall two seconds past the hour. For target 19 every 12 hours the second one is at
    // (19 + 12) % 24 = 7, so 07:00:02.
    const std::tm at = LocalAt(pending[i].trigger.seconds);
    EXPECT_EQ(at.tm_hour * 3600 + at.tm_min * 60 + at.tm_sec,
              ((c.targetHour + static_cast<int>(i) * c.everyHours) % 24) * 3600 + 2);
  }
}

// From 17:30 to 19:00 is 5400 seconds, plus 2 gives 5402. At 18:00, with just one hour left, the
// first reminder moves to the next day: 25 hours plus 2 seconds is 90002. Fractions round to the
// nearest second: 400 ms past leaves 5401.6, which becomes 5402, and 600 ms past leaves 5401.4,
// which becomes 5401.
INSTANTIATE_TEST_SUITE_P(
    AroundTheTargetHour, ScheduleTable,
    ::testing::Values(
        TimeCase{"EndedAt1730_Today", 17, 30, 0, milliseconds{0}, 19, 24, 5402},
        TimeCase{"EndedAt1800_Tomorrow", 18, 0, 0, milliseconds{0}, 19, 24, 90002},
        TimeCase{"EndedAt1859_Tomorrow", 18, 59, 0, milliseconds{0}, 19, 24, 86462},
        TimeCase{"EndedAt2330_Tomorrow", 23, 30, 0, milliseconds{0}, 19, 24, 70202},
        TimeCase{"EndedAt0030_Today", 0, 30, 0, milliseconds{0}, 19, 24, 66602},
        TimeCase{"EveryTwelveHours", 17, 30, 0, milliseconds{0}, 19, 12, 5402},
        TimeCase{"OtherTargetHour", 5, 59, 0, milliseconds{0}, 8, 24, 7262},
        TimeCase{"FractionRoundsUp", 17, 30, 0, milliseconds{400}, 19, 24, 5402},
        TimeCase{"FractionRoundsDown", 17, 30, 0, milliseconds{600}, 19, 24, 5401},
        TimeCase{"EndedOneSecondBeforeTheHour", 10, 59, 59, milliseconds{0}, 19, 24, 28803},
        TimeCase{"EndedOneSecondBeforeTheHourTwelveHourly", 16, 59, 59, milliseconds{0}, 19, 12, 7203}),
    [](const auto& param) { return param.param.name; });

// The hours come from the save file: values out of range use the defaults, 19 o'clock every 24 hours.
TEST_F(ReminderFixture, ReminderHoursOutOfRangeUseTheDefaults) {
  // Each pair has one bad value beside a good one. 24 is just past the last hour of the day, and
  // the largest int times 3600 would overflow an int.
  const std::pair<int, int> cases[] = {{19, 0},  {19, -24}, {19, std::numeric_limits<int>::max()},
                                       {24, 24}, {-1, 24},  {std::numeric_limits<int>::min(), 24}};
  for (const auto& [target, every] : cases) {
    SCOPED_TRACE(std::to_string(target) + " every " + std::to_string(every));
    TearDown();
    SetUp();
    auto& data = Vorn::Data::DataView::Data();
    data.NotiTargetHour = target;
    data.NotiCheckEveryHour = every;
    SetLocalNow(2026, 5, 12, 17, 30, 0);
    Make().Dispose();
    const auto pending = Notifications::Pending();
    ASSERT_EQ(pending.size(), 7u);
    for (size_t i = 0; i < pending.size(); ++i) {
      // 5402 is the result for 17:30 with the defaults, the same as in the first row of the table
      // above.
      EXPECT_EQ(pending[i].trigger.seconds, 5402 + static_cast<long long>(i) * 24 * 3600) << i;
    }
  }
}

TEST_F(ReminderFixture, KeepsTheTargetHourAcrossADaylightSavingChange) {
  UseZone("CET-1CEST,M3.5.0,M10.5.0/3");  // summer time from the last Sunday of March, 29 March 2026
  // Seven daily reminders from 24 March run to 30 March, so the change on the 29th falls between
  // the fifth and the sixth.
  SetLocalNow(2026, 3, 24, 17, 30, 0);
  Make().Dispose();

  const auto pending = Notifications::Pending();
  ASSERT_EQ(pending.size(), 7u);
  for (size_t i = 0; i < pending.size(); ++i) {
    SCOPED_TRACE(i);
    const std::tm at = LocalAt(pending[i].trigger.seconds);
    EXPECT_EQ(at.tm_mday, 24 + static_cast<int>(i));
    EXPECT_EQ(at.tm_hour, 19);
    EXPECT_EQ(at.tm_min, 0);
    EXPECT_EQ(at.tm_sec, 2);
  }
  // Index 4 is 28 March and index 5 is 29 March, with the lost hour between them. A fixed step of
  // 24 hours would put the last two reminders at 20:00.
  EXPECT_EQ(pending[5].trigger.seconds - pending[4].trigger.seconds, 23 * 3600);
}

TEST_F(ReminderFixture, EachReminderCarriesOneOfTheSevenTextsOnce) {
  using Vorn::Game::Localization::LocalizatorService;
  // Title and body are compared as pairs, so a title joined to another reminder's body fails as
  // well.
  const std::set<std::pair<std::string, std::string>> expected{
      {LocalizatorService::Localize(750) + "\U0001F921\U0001F921", LocalizatorService::Localize(751) + "\U0001F6A8\U0001F694\U0001F6A8"},
      {LocalizatorService::Localize(752) + "\U0001F414\U0001F414", LocalizatorService::Localize(753) + "\U0001F198\U0001F694\U0001F198"},
      {LocalizatorService::Localize(754) + "\U0001F366\U0001F366\U0001F366", LocalizatorService::Localize(755) + "\U0001F427\U0001F52B\U0001F427"},
      {LocalizatorService::Localize(756) + "\U0001F198\U0001F198", LocalizatorService::Localize(757) + "\U0001F369\U0001F369"},
      {LocalizatorService::Localize(758) + "\U0001F43F\U0000FE0F\U0001F43F\U0000FE0F", LocalizatorService::Localize(759) + "\U0001F198\U0001F694\U0001F198"},
      {LocalizatorService::Localize(760) + "\U0001F4B0\U0001F4B0\U0001F4B0", LocalizatorService::Localize(761) + "\U0001F46E\U0001F44A"},
      {LocalizatorService::Localize(762) + "\U0001F451\U0001F451", LocalizatorService::Localize(763) + "\U0001F6A8\U0001F694\U0001F6A8"}};

  // The texts are shuffled: over a few seeds the first reminder does not always get the same one.
  std::set<std::string> firstTitles;
  for (uint32_t seed = 1; seed <= 8; ++seed) {
    // Seeded before the service is made, so the shuffle uses this seed wherever in the service's
    // life it happens.
    Platform::Random::Seed(seed);
    // Drops the previous round's reminders, so the pending list holds this round's alone.
    Notifications::Reset();
    Make().Dispose();
    const auto pending = Notifications::Pending();
    ASSERT_EQ(pending.size(), 7u);
    std::set<std::pair<std::string, std::string>> got;
    for (size_t i = 0; i < pending.size(); ++i) {
      got.emplace(pending[i].title, pending[i].body);
      // Messages() has to list the texts in the order they were scheduled. The fixture keeps the
      // service alive after Dispose(), so it can still be read.
      EXPECT_EQ(pending[i].title, service->Messages()[i].title);
      EXPECT_EQ(pending[i].body, service->Messages()[i].message);
    }
    // Seven reminders were pending, so equality with seven distinct pairs means that no text is
    // repeated or left out.
    EXPECT_EQ(got, expected);
    firstTitles.insert(pending[0].title);
  }
  // An order that ignored the seed would leave a single title in the set.
  EXPECT_GT(firstTitles.size(), 1u);
}

TEST_F(ReminderFixture, SchedulesOncePerRun) {
  auto& s = Make();
  s.Dispose();
  s.Dispose();
  // The calls are counted too, because scheduling again under the same identifiers might still
  // leave seven pending.
  EXPECT_EQ(Calls("Schedule"), 7);
  EXPECT_EQ(Notifications::Pending().size(), 7u);
}

TEST_F(ReminderFixture, RootContainerEndSchedulesTheReminders) {
  Platform::DI::ScopeBuilder builder;
  builder.Register<Vorn::Game::Localization::ILocalizatorService, Vorn::Game::Localization::LocalizatorService>(
      Platform::DI::Lifetime::Singleton);
  // The IDisposable registration is how the scope's end reaches the service; the test never
  // disposes it directly.
  builder.Register<LocalNotiService>(Platform::DI::Lifetime::Singleton)
      .As<Vorn::SDK::Notification::ILocalNotiService, Platform::DI::IDisposable>();
  auto scope = builder.Build();
  scope->Resolve<Vorn::SDK::Notification::ILocalNotiService>()->Initialize();
  Platform::Player::RunFor(1);
  EXPECT_EQ(Calls("Schedule"), 0);  // nothing during play

  scope->Dispose();
  EXPECT_EQ(Notifications::Pending().size(), 7u);
}

struct PermissionCase {
  std::string name;
  std::string status;
  bool askFirst;        // RequestPermission before the end
  bool grantOnRequest;
  int scheduled;
  int asked;

  friend void PrintTo(const PermissionCase& c, std::ostream* os) { *os << c.name; }
};

// Runs the same steps for every permission state: start, optionally ask, then end.
class PermissionTable : public ReminderFixture, public ::testing::WithParamInterface<PermissionCase> {};

TEST_P(PermissionTable, RemindersOnlyWhenAllowed) {
  const PermissionCase& c = GetParam();
  Permission(c.status, c.grantOnRequest);
  auto& s = Make();
  s.Initialize();
  if (c.askFirst) {
    s.RequestPermission();
    // The answer to the request arrives later, so the player has to run before the service ends.
    Platform::Player::RunFor(2);
  }
  s.Dispose();
  EXPECT_EQ(Calls("RequestAuthorization"), c.asked);
  EXPECT_EQ(Calls("Schedule"), c.scheduled);
  EXPECT_EQ(static_cast<int>(Notifications::Pending().size()), c.scheduled);
}

// In the NotDetermined row nothing is scheduled and nothing is asked, so the end of a run does not
// open the dialog by itself. A player who already allowed reminders is not asked again even when
// RequestPermission() is called.
INSTANTIATE_TEST_SUITE_P(
    Permission, PermissionTable,
    ::testing::Values(PermissionCase{"Authorized", "authorized", false, true, 7, 0},
                      PermissionCase{"Provisional", "provisional", false, true, 7, 0},
                      PermissionCase{"Denied", "denied", false, true, 0, 0},
                      PermissionCase{"NotDetermined", "notDetermined", false, true, 0, 0},
                      PermissionCase{"AskedAndGranted", "notDetermined", true, true, 7, 1},
                      PermissionCase{"AskedAndRefused", "notDetermined", true, false, 0, 1},
                      PermissionCase{"AllowedIsNotAskedAgain", "authorized", true, true, 7, 0}),
    [](const auto& param) { return param.param.name; });

TEST_F(ReminderFixture, PermissionIsAskedForAlertBadgeAndSoundWithTheDialog) {
  Permission("notDetermined");
  Make().RequestPermission();
  const auto calls = Platform::Sdk::CallLog::CallsTo("Notifications");
  ASSERT_FALSE(calls.empty());
  EXPECT_EQ(calls.back().method, "RequestAuthorization");
  // The alert, badge and sound options are combined as bits, 1 + 2 + 4 = 7, and true stands for
  // the dialog.
  EXPECT_EQ(calls.back().args, (std::vector<std::string>{"7", "true"}));
}

TEST_F(ReminderFixture, AnAnswerAfterTheServiceIsGoneIsDropped) {
  Permission("notDetermined");
  Make().RequestPermission();
  // The fixture's pointer is dropped while the request is still unanswered.
  service.reset();
  Platform::Player::RunFor(2);  // must not touch the destroyed service
  // A settings query here would mean that the answer had still been acted on.
  EXPECT_EQ(Calls("GetNotificationSettings"), 0);
}

TEST_F(ReminderFixture, EveryStartClearsDeliveredAndScheduledReminders) {
  Make().Dispose();
  ASSERT_EQ(Notifications::Pending().size(), 7u);
  // One reminder is marked as delivered, so the next start has both kinds to clear.
  Notifications::SimulateDelivered(Notification{"plovek-notif-id-0", "t", "b", {}});

  // Make() replaces the fixture's service, which stands for a new run of the game.
  auto& next = Make();
  next.Initialize();
  EXPECT_TRUE(Notifications::Pending().empty());
  EXPECT_TRUE(Notifications::Delivered().empty());

  // A new start also makes the reminders due again at its end.
  next.Dispose();
  // The limit of scheduling once belongs to each service object, so the new one schedules its own
  // seven.
  EXPECT_EQ(Notifications::Pending().size(), 7u);
}

TEST_F(ReminderFixture, StartClearsEvenWhenRemindersAreNotAllowed) {
  Permission("denied");
  Notifications::SimulateDelivered(Notification{"plovek-notif-id-3", "t", "b", {}});
  Make().Initialize();
  // The calls are counted because no reminder was pending here, so an empty list would not show
  // that clearing took place.
  EXPECT_EQ(Calls("RemoveAllDeliveredNotifications"), 1);
  EXPECT_EQ(Calls("RemoveAllPendingNotifications"), 1);
  EXPECT_TRUE(Notifications::Delivered().empty());
}

}  // namespace
}  // namespace ReminderTest
