// The dalgona level's timing rules: the clock and its display, the fail-area timer, the first tap,
// the cracking phase, and the faults the level guards against.
#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

#include "Levels/Dalgona/DalgonaLevelScopeRegistry.h"
#include "Platform/Device/Haptics.h"
#include "Platform/Log/Log.h"
#include "Platform/Render/Primitive.h"
#include "Platform/Storage/Resources.h"
#include "Platform/Time/Time.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Runtime/Data/DataView.h"
#include "Tests/Levels/Dalgona/DalgonaFixture.h"
#include "Tests/Levels/DataFaults.h"

namespace DalgonaTests {
using Vorn::Game::Component::Sound::WhichSound;
namespace {

const glm::vec4 kWhite{1, 1, 1, 1};
const glm::vec4 kRed{1, 0, 0, 1};

// A remaining time in seconds with the text and the warning colour that it should give.
struct ClockCase {
  float remaining;
  const char* text;
  bool warning;
};

TEST_F(DalgonaTest, TheClockReadsMinutesAndSecondsAndTurnsRedBelowTenSeconds) {
  Load();
  EXPECT_EQ(timer->countdownText->text(), "1:00") << "before the intro";
  EXPECT_FALSE(timer->_isCountingDown);

  // Seconds are rounded down, so 75.5 reads 1:15 and 9.99 reads 0:09. The colour follows the time
  // itself: exactly 10 is still white and 9.99 is red. A value just below zero shows 0:00 and no
  // minus sign.
  const ClockCase cases[] = {{60, "1:00", false},   {75.5f, "1:15", false}, {10.99f, "0:10", false},
                             {10, "0:10", false},   {9.99f, "0:09", true},  {9.5f, "0:09", true},
                             {0.4f, "0:00", true},  {-0.01f, "0:00", true}};
  for (const ClockCase& c : cases) {
    // The time is written straight into the timer and the text refreshed by hand. No frame is
    // stepped in between, so nothing else can change the value.
    timer->_timeRemaining = c.remaining;
    timer->UpdateTimerText();
    EXPECT_EQ(timer->countdownText->text(), c.text) << c.remaining;
    EXPECT_EQ(timer->countdownText->color(), c.warning ? kRed : kWhite) << c.remaining;
  }
}

TEST_F(DalgonaTest, TheClockRunsFromTheEndOfTheIntroAndLosesAtZero) {
  Load();
  Player::RunFor(2.0);
  EXPECT_FLOAT_EQ(timer->_timeRemaining, 60.0f) << "the clock waits for the first tap";
  Platform::Pointer::Tap({540, 960});
  Player::RunFor(0.5);
  EXPECT_FLOAT_EQ(timer->_timeRemaining, 60.0f) << "the clock waits for the intro";
  ASSERT_TRUE(Player::RunUntil([&] { return timer->_isCountingDown; }, 1.0));
  // The start is noted when the countdown begins, which keeps the wait for the tap and the intro
  // out of the sixty seconds measured.
  const double started = Platform::Time::time();

  // Two seconds more than the clock needs, so a clock that runs slow fails on the measured time
  // below and not on this limit.
  ASSERT_TRUE(Player::RunUntil([&] { return control->IsEnded(); }, 62.0));
  EXPECT_NEAR(Platform::Time::time() - started, 60.0, 0.1);
  EXPECT_EQ(timer->countdownText->text(), "0:00");
  // Running out of time goes through the level's fail event, unlike a needle pushed off the
  // biscuit, which ends the play without publishing it.
  EXPECT_EQ(Count("dalgona_level.set_level_failed"), 1);
  EXPECT_FALSE(timer->timerPanel->activeSelf()) << "the level-end handler hides the clock";
  ASSERT_TRUE(harness->RunUntilEnd(1.2));
  harness->RunFor(1.0);
  ASSERT_EQ(harness->EndCount(), 1);
  EXPECT_EQ(harness->End()->result, LevelEvents::GameResult::Fail);
  EXPECT_FLOAT_EQ(harness->End()->showDelay, 0.0f);
  EXPECT_EQ(CountSound(WhichSound::GunFire), 1);
}

TEST_F(DalgonaTest, AFirstTapOnTheUIDoesNotStartTheIntro) {
  Load();
  Platform::UI::RectTransform* button = Platform::UI::CreateElement("Button");
  // Both anchors sit in the middle, so the button reaches 150 units to each side of the centre.
  // The first tap lands on it; the second, 660 away, misses it and starts the intro.
  button->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  button->SetSizeDelta({300, 300});
  button->sceneObject()->AddComponent<Platform::UI::Image>();

  Platform::Pointer::Tap({540, 960});
  Player::RunFor(0.2);
  EXPECT_FALSE(control->_onAnim);
  EXPECT_EQ(Count("dalgona_level.camera_start_animation_started"), 0);

  Platform::Pointer::Tap({540, 300});
  Player::RunFor(0.2);
  EXPECT_TRUE(control->_onAnim);
  EXPECT_EQ(Count("dalgona_level.camera_start_animation_started"), 1);
}

TEST_F(DalgonaTest, TheFailAreaLosesOnlyAfterTheNeedleStaysLongerThanTheAllowedTime) {
  Load();
  StartCarving();
  const float allowed = control->failTimeAmount;

  // In and out again before the time is up: the timer starts over.
  const glm::vec2 inside{0, 0.13f};  // the umbrella's fail area
  // Each visit takes 0.7 of the allowance. Together they make 1.4, so the play would be lost on
  // the second visit if the timer were not reset in between.
  HoldNeedleAt(inside, allowed * 0.7);
  ASSERT_TRUE(control->_onNonCutPlace);
  EXPECT_TRUE(timer->warningPanel->activeSelf());
  Platform::Haptics::Clear();
  // The record was just cleared, so this short stay makes the first pulse one from the fail area,
  // and the move that follows makes the last one a pulse from the outline.
  Player::RunFor(0.1);
  // A vertex of the outline itself is a place where the needle cuts, so resting there takes it out
  // of the fail area.
  HoldNeedleAt(glm::vec2(control->dalgonaLevelController->currentBiscuitLevel.lineRendPositions[4]), 0.4);
  ASSERT_FALSE(control->_onNonCutPlace);
  // Held over the fail area the pulses are medium, on the outline light.
  ASSERT_FALSE(Platform::Haptics::Played().empty());
  EXPECT_EQ(Platform::Haptics::Played().front().type, Platform::HapticType::Medium);
  EXPECT_EQ(Platform::Haptics::Played().back().type, Platform::HapticType::Light);
  EXPECT_FLOAT_EQ(control->_nonCutTimer, 0.0f);
  EXPECT_FALSE(timer->warningPanel->activeSelf());
  HoldNeedleAt(inside, allowed * 0.7);
  EXPECT_FALSE(control->IsEnded()) << "two short visits must not add up";

  // Staying: the fail comes once the time spent there exceeds the allowance.
  ASSERT_TRUE(Player::RunUntil([&] { return control->IsEnded(); }, allowed));
  // The loss needs more than the allowance, not just as much. The time already spent on this visit
  // counts towards it, so waiting one further allowance is enough.
  EXPECT_GT(control->_nonCutTimer, allowed);
  ASSERT_TRUE(harness->RunUntilEnd(1.2));
  EXPECT_EQ(harness->End()->result, LevelEvents::GameResult::Fail);
}

TEST_F(DalgonaTest, CuttingTheLastPointStopsTheClockAndTheFillBarForTheRestOfThePlay) {
  Load();
  DalgonaBot bot(true);
  ASSERT_TRUE(Player::RunUntil(
      [&] {
        bot.FrameStep();
        return timer->_isCountingDown;
      },
      3.0));  // through the intro
  // Every cut point shows its dot until the needle cuts it.
  auto dotsShown = [&] {
    int shown = 0;
    for (const auto& point : control->dalgonaLevelController->currentBiscuitLevel.hitPointsColliders) {
      // The flag adds 1 for a dot that is shown and 0 for a hidden one.
      shown += point->sceneObject()->Get<Platform::Primitive>()->enabled();
    }
    return shown;
  };
  const auto points = static_cast<int>(control->dalgonaLevelController->currentBiscuitLevel.hitPointsColliders.size());
  EXPECT_EQ(dotsShown(), points);
  // The clock stopping is the sign that the last point has been cut; the bot plays until that
  // frame.
  ASSERT_TRUE(Player::RunUntil(
      [&] {
        bot.FrameStep();
        return !timer->_isCountingDown;
      },
      40.0));
  // One more step lets the dots and the panels catch up with the cut that stopped the clock.
  Player::Step();
  EXPECT_EQ(dotsShown(), 0);
  const float clock = timer->_timeRemaining;
  const std::string percent = timer->percentText->text();
  EXPECT_GT(clock, 0.0f);
  EXPECT_TRUE(timer->phase2Panel->activeSelf());
  EXPECT_TRUE(timer->tutorial4->activeSelf());
  // The bot is not stepped here, so no tap arrives for thirty seconds; a clock or fill bar that
  // was still running would change its value or end the play.
  Player::RunFor(30.0);  // phase 2 has no time limit
  EXPECT_FLOAT_EQ(timer->_timeRemaining, clock);
  EXPECT_EQ(timer->percentText->text(), percent);
  EXPECT_EQ(harness->EndCount(), 0);
  EXPECT_TRUE(control->_isPhase2);
}

TEST_F(DalgonaTest, AHastyCrackFailsAndATapWhileTheHandMovesIsIgnored) {
  Load();
  DalgonaBot bot(true);
  CarveEverything(bot);
  // True means that a tap now would fail. A hasty tap therefore loses without having to be timed.
  EXPECT_TRUE(pin->cookieCrackStatus) << "the cracking phase opens with the pin outside its zone";

  Platform::Pointer::Tap({540, 960});  // as soon as taps count
  // The queued tap needs these steps to reach the level. The assertion after them makes sure that
  // the hand is moving before the second tap is sent.
  Player::Step();
  Player::Step();
  ASSERT_TRUE(control->_onAnim);
  Platform::Pointer::Tap({540, 960});  // the hand is still on its way
  ASSERT_TRUE(harness->RunUntilEnd(3.0));
  // Had the second tap counted as well, there would be two cracks and two break sounds.
  EXPECT_EQ(level->crackCounter, 1);
  EXPECT_EQ(CountSound(WhichSound::CookieBreak), 1);
  EXPECT_EQ(Count("dalgona_level.set_level_failed"), 1);
  EXPECT_EQ(harness->End()->result, LevelEvents::GameResult::Fail);
}

TEST_F(DalgonaTest, AfterAGoodCrackThePinStartsOverOutsideItsZone) {
  Load();
  DalgonaBot bot(true);
  CarveEverything(bot);
  // False means that the pin stands in its good zone, so the tap that follows is a successful one.
  ASSERT_TRUE(Player::RunUntil([&] { return !pin->cookieCrackStatus; }, 3.0));
  Platform::Pointer::Tap({540, 960});
  // The hand does not move in the very frame of the tap, so its start is awaited before its end.
  // Waiting for the end alone would return at once.
  ASSERT_TRUE(Player::RunUntil([&] { return control->_onAnim; }, 0.5));
  ASSERT_TRUE(Player::RunUntil([&] { return !control->_onAnim; }, 2.0));
  EXPECT_EQ(Count("dalgona_level.set_level_to_resume_phase2"), 1);
  EXPECT_FALSE(timer->tutorial4->activeSelf());
  EXPECT_TRUE(pin->cookieCrackStatus) << "the stop in the zone is not kept for the next tap";

  // The pin was in the good zone at the last tap. This one fails just because the pin has gone
  // back to its start outside the zone.
  Platform::Pointer::Tap({540, 960});  // at once after the resume
  ASSERT_TRUE(harness->RunUntilEnd(3.0));
  // The good crack and the failed one both count, which makes two.
  EXPECT_EQ(level->crackCounter, 2);
  EXPECT_EQ(harness->End()->result, LevelEvents::GameResult::Fail);
}

// Where the needle rests off the line: the spot nearest the biscuit's centre and the one farthest from it
// (inside the safe radius) among those well clear of the outline.
glm::vec2 OffOutlineSpot(const std::vector<glm::vec3>& outline, float radius, bool nearCentre) {
  // Shortest distance from a spot to the closed outline, taken over all its segments.
  const auto distance = [&](glm::vec2 at) {
    float best = 1e9f;
    for (size_t i = 0; i < outline.size(); ++i) {
      const glm::vec2 a(outline[i]);
      // The remainder joins the last vertex back to the first, so the closing segment is measured
      // too.
      const glm::vec2 ab = glm::vec2(outline[(i + 1) % outline.size()]) - a;
      // The clamp keeps the nearest point on the segment. For a = (0, 0), b = (2, 0) and the spot
      // (3, 1), t would be 6 / 4 = 1.5; cut to 1 it gives (2, 0) and a distance of about 1.41.
      const float t = std::clamp(glm::dot(at - a, ab) / glm::dot(ab, ab), 0.0f, 1.0f);
      best = std::min(best, glm::distance(at, a + ab * t));
    }
    return best;
  };
  glm::vec2 chosen{0};
  // The start values lose to the first spot that qualifies: no length reaches 1e9, and even a
  // length of 0 beats -1.
  float chosenLength = nearCentre ? 1e9f : -1.0f;
  for (float x = -radius; x <= radius; x += 0.01f) {
    for (float y = -radius; y <= radius; y += 0.01f) {
      const glm::vec2 at{x, y};
      const float length = glm::length(at);
      // The grid covers a square, so its corners outside the circle are dropped, along with spots
      // less than 0.12 from the outline.
      if (length > radius || distance(at) < 0.12f) continue;
      if (nearCentre ? length < chosenLength : length > chosenLength) {
        chosen = at;
        chosenLength = length;
      }
    }
  }
  // If no grid spot qualified this would still be the origin.
  return chosen;
}

// A biscuit together with the choice of resting spot: near its centre or far out towards the edge.
struct OffLineCase {
  int biscuit;
  bool nearCentre;
};

class DalgonaOffLineTest : public DalgonaTest, public ::testing::WithParamInterface<OffLineCase> {};

TEST_P(DalgonaOffLineTest, ANeedleLeftOffTheOutlineLosesOnEveryBiscuit) {
  Vorn::Data::DataView::Data().DalgonaChallangeLevelIndex = GetParam().biscuit;
  Load();
  StartCarving();
  const auto& outline = level->currentBiscuitLevel.lineRendPositions;
  // The margin of 0.07 keeps even the outer spot within the allowed radius, so that the fail area
  // and not the distance ends the play.
  const glm::vec2 spot = OffOutlineSpot(outline, control->maxNeedleMoveRadius - 0.07f, GetParam().nearCentre);
  HoldNeedleAt(spot, 0.6);
  // The pointer stays pressed after HoldNeedleAt, so the needle keeps resting on the spot while
  // the allowance runs out. The two extra seconds leave room for the fail camera move.
  ASSERT_TRUE(harness->RunUntilEnd(control->failTimeAmount + 2.0));
  EXPECT_EQ(harness->End()->result, LevelEvents::GameResult::Fail);
  EXPECT_GT(control->_nonCutTimer, control->failTimeAmount) << "lost to the fail area, not the distance test";
  EXPECT_LT(control->dist, control->maxNeedleMoveRadius);
}

INSTANTIATE_TEST_SUITE_P(Biscuits, DalgonaOffLineTest,
                         ::testing::Values(OffLineCase{0, true}, OffLineCase{0, false}, OffLineCase{1, true},
                                           OffLineCase{1, false}, OffLineCase{2, true}, OffLineCase{2, false},
                                           OffLineCase{3, true}, OffLineCase{3, false}));

TEST_F(DalgonaTest, AFailedCrackStillBreaksThePieceThenRunsTheFailSequence) {
  Load();
  DalgonaBot bot(true);
  CarveEverything(bot);
  // Let the pin sweep into its failing part, then tap.
  ASSERT_TRUE(Player::RunUntil([&] { return pin->cookieCrackStatus; }, 3.0));
  // Carving makes pulses of its own, so the record is emptied to leave those that follow the
  // failed tap.
  Platform::Haptics::Clear();
  Platform::Pointer::Tap({540, 960});
  ASSERT_TRUE(Player::RunUntil([&] { return control->IsEnded(); }, 2.0));
  EXPECT_EQ(level->crackCounter, 1);
  EXPECT_EQ(CountSound(WhichSound::CookieBreak), 1);
  EXPECT_EQ(Count("dalgona_level.set_level_failed"), 1);
  // At the moment of the loss the piece is already broken but the gun is still silent; the shot
  // belongs to the end of the camera move, about a second later.
  EXPECT_EQ(CountSound(WhichSound::GunFire), 0);
  EXPECT_FALSE(Platform::Haptics::Played().empty());
  Player::RunFor(1.02);
  EXPECT_EQ(CountSound(WhichSound::GunFire), 1);
  ASSERT_TRUE(harness->RunUntilEnd(0.2));
  // The bot goes on for two seconds so that a further tap or a late success would show in the
  // counts.
  harness->RunFor(2.0, [&] { bot.FrameStep(); });
  ASSERT_EQ(harness->EndCount(), 1);
  EXPECT_EQ(harness->End()->result, LevelEvents::GameResult::Fail);
  EXPECT_EQ(Count("dalgona_level.set_level_success"), 0);
  EXPECT_EQ(Vorn::Data::DataView::Data().DalgonaChallangeLevelIndex, 0);
}

TEST_F(DalgonaTest, AStepThatFailsTheDistanceTestCutsNothing) {
  // The needle starts on a hit point but already beyond the allowed distance.
  DalgonaSceneData data = FileData();
  // The radius is made smaller than the distance at which the needle starts, so the first carving
  // step already fails the test.
  data.maxNeedleMoveRadius = 0.1f;
  Load(data);
  StartCarving();
  Player::RunFor(0.1);
  EXPECT_TRUE(control->IsEnded());
  // The needle rests on a hit point, so cutting before testing the distance would have sent a fill
  // event and switched a collider off. Neither happening shows that the test comes first and ends
  // the step.
  EXPECT_EQ(Count("dalgona_level.set_fill_bar"), 0);
  for (const auto& point : level->currentBiscuitLevel.hitPointsColliders) EXPECT_TRUE(point->enabled());
  ASSERT_TRUE(harness->RunUntilEnd(1.2));
  EXPECT_EQ(harness->End()->result, LevelEvents::GameResult::Fail);
}

TEST_F(DalgonaTest, TheLevelScopeHoldsTheInitializerWithItsPresenter) {
  Load();
  auto* registry = Find<DalgonaLevelScopeRegistry>();
  ASSERT_NE(registry, nullptr);
  ASSERT_NE(registry->Container(), nullptr);
  auto initializer = registry->Container()->Resolve<DalgonaLevelInitializer>();
  ASSERT_NE(initializer, nullptr);
  // The two pointers are compared, not their contents: the initializer must hold the very
  // presenter that the container hands out.
  EXPECT_EQ(initializer->Presenter(), registry->Container()->Resolve<DalgonaUIPresenter>());
}

TEST(DalgonaDataTest, TheShippedFileParsesAndFaultsAreNamed) {
  const auto file = DalgonaSceneData::Load();
  ASSERT_TRUE(file.has_value());
  EXPECT_EQ(file->biscuits.size(), 4u);

  // Pairs a text expected in the error log with the change to the shipped data that should cause
  // it. Some faults sit deep in the data, such as one outline point of the second biscuit.
  LevelTests::ExpectEachFaultLogged<DalgonaSceneData>({
      {"biscuits", [](nlohmann::json& j) { j["biscuits"] = nlohmann::json::array(); }},
      {"points[0] lies beyond", [](nlohmann::json& j) { j["biscuits"][1]["points"][0] = {0.46, 0, 0}; }},
      {"pieces", [](nlohmann::json& j) { j["biscuits"][2]["pieces"] = nlohmann::json::array(); }},
      {"failLayer", [](nlohmann::json& j) { j["failLayer"] = 40; }},
      {"goodFrom", [](nlohmann::json& j) { j["pin"]["goodFrom"] = 0.8; }},
      {"countdownDuration", [](nlohmann::json& j) { j["countdownDuration"] = 0; }},
  });
}

TEST(DalgonaBiscuitIndexTest, WrapsAroundAndNeverGoesNegative) {
  // Each row holds the index, the count and the expected biscuit. In C++ -1 % 4 is -1, so a plain
  // remainder would give an index before the list; the wrapped result is 3. A count of zero has to
  // give 0, as no remainder by zero exists.
  const int cases[][3] = {{0, 4, 0}, {3, 4, 3}, {4, 4, 0}, {9, 4, 1}, {-1, 4, 3}, {-4, 4, 0}, {5, 0, 0}};
  for (const auto& c : cases) EXPECT_EQ(DalgonaLevelController::BiscuitIndex(c[0], c[1]), c[2]) << c[0] << " " << c[1];
}

}  // namespace
}  // namespace DalgonaTests
