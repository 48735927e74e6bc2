// The clock: its display, and how a time-out ends the play standing, during a jump, and after it.
#include "GlassFixture.h"

#include <cmath>

#include "Platform/Log/Log.h"
#include "Platform/UI/Image.h"

namespace GlassTest {
namespace {

using Platform::Color;

// The clock runs out while the player stands on a tile, or during the jump that a table row names.
// The bridge: row 0 holds left, row 1 holds right, row 6 is the last and holds right.
struct TimeOutCase {
  const char* name;
  std::vector<bool> walk;        // rows jumped before the clock nearly runs out
  std::optional<bool> lastJump;  // the jump under way when it runs out (none: standing)
  LevelEvents::GameResult result;
  int brokenTile;                // the tile that breaks (-1: none)
  bool waitCalledOff;            // the time-out's wait ends without its fall
};

TEST_F(GlassLevelTest, TimeOutStandingOrDuringAJumpEndsAsTheLandingDecides) {
  const TimeOutCase cases[] = {
      {"standing on a holding tile", {L}, std::nullopt, LevelEvents::GameResult::Fail, 0, false},
      {"jumping to a holding tile", {L}, R, LevelEvents::GameResult::Fail, 3, false},
      {"jumping to a breaking tile", {L}, L, LevelEvents::GameResult::Fail, 2, true},
      {"jumping to the last tile", {L, R, L, R, L, L}, R, LevelEvents::GameResult::Success, -1, true},
  };
  for (const TimeOutCase& c : cases) {
    SCOPED_TRACE(c.name);
    SetUp();
    Load();
    Timer()->maxDuration = 10;
    Platform::Log::Capture log;
    Walk(c.walk);
    ASSERT_TRUE(RunUntilClockBelow(0.3f));
    if (c.lastJump) Tap(*c.lastJump);
    ASSERT_TRUE(Player::RunUntil([] { return Timer()->timerCount <= 0.0f; }, 1.0));
    EXPECT_EQ(Hero()->IsPlayerJumping(), c.lastJump.has_value());
    ASSERT_TRUE(harness->RunUntilEnd(2.0));
    harness->RunFor(4.0);

    ASSERT_EQ(harness->EndCount(), 1);
    EXPECT_EQ(harness->End()->result, c.result);
    EXPECT_FLOAT_EQ(harness->End()->showDelay, 2.4f);
    EXPECT_EQ(Count(GlassLevelEvents::TIME_FINISHED.key), 1);
    EXPECT_EQ(Count(GlassLevelEvents::LEVEL_COMPLETED.key), 1) << "one outcome, no fall after it";
    EXPECT_EQ(log.Contains("Waiting was canceled."), c.waitCalledOff);
    for (int row = 0; row < Bridge()->RowCount(); ++row) {
      for (bool side : {L, R}) {
        GlassPlatform* tile = Tile(row, side);
        EXPECT_EQ(Broken(tile), tile->GetPlatformID() == c.brokenTile) << "tile " << tile->GetPlatformID();
      }
    }
    if (c.brokenTile >= 0) {
      EXPECT_EQ(Hero()->GetCurrentPlatformID(), c.brokenTile) << "the tile under the player breaks";
      EXPECT_TRUE(Hero()->brokenGlass->activeSelf());
    }
    EXPECT_EQ(Timer()->timerLabel->text(), "00:00");
    EXPECT_FLOAT_EQ(Timer()->outerCircle->fillAmount(), 0.0f);
    TearDown();
  }
}

// Between the landing that ends a jump and the time-out's fall one frame later, a press must not start
// another jump: the clock has run out.
TEST_F(GlassLevelTest, NoJumpStartsAfterTheClockHasRunOut) {
  Load();
  Timer()->maxDuration = 10;
  Walk({L});
  ASSERT_TRUE(RunUntilClockBelow(0.3f));
  Tap(R);  // in the air when the clock runs out
  Platform::Pointer::Press(ButtonCentre(L));
  ASSERT_TRUE(Player::RunUntil([] { return !Hero()->IsPlayerJumping(); }, 2.0));
  ASSERT_TRUE(Hero()->IsTimeFinished());
  Platform::Pointer::Release();  // clicks in the very next frame, before the fall
  Player::Step();

  EXPECT_FALSE(Hero()->IsPlayerJumping());
  EXPECT_EQ(Hero()->GetCurrentPlatformID(), 3);
  EXPECT_EQ(Bridge()->GetCurrentPlatformRowID(), 2);
  ASSERT_TRUE(harness->RunUntilEnd(1.0));
  harness->RunFor(2.0);
  ASSERT_EQ(harness->EndCount(), 1);
  EXPECT_EQ(harness->End()->result, LevelEvents::GameResult::Fail);
  EXPECT_TRUE(Broken(Tile(1, R)));
  EXPECT_FALSE(Broken(Tile(2, L)));

  // Taps after the fall do nothing either.
  Tap(L);
  Tap(R);
  EXPECT_EQ(Hero()->GetCurrentPlatformID(), 3);
}

TEST_F(GlassLevelTest, CountdownReadsFifteenUntilTheFirstJumpThenCountsDownToAnEmptyRing) {
  Load();
  Timer()->maxDuration = 4;
  Player::RunFor(2.0);
  EXPECT_EQ(Timer()->timerLabel->text(), "15:00");
  EXPECT_FLOAT_EQ(Timer()->outerCircle->fillAmount(), 1.0f);

  Tap(L);
  Player::RunFor(1.0);
  const float left = Timer()->timerCount;
  EXPECT_GT(left, 2.9f);
  EXPECT_LT(left, 3.0f);
  EXPECT_EQ(Timer()->timerLabel->text(), GlassTimer::FormatTime(left));
  EXPECT_EQ(Timer()->timerLabel->text().substr(0, 3), "02:");
  EXPECT_NEAR(Timer()->outerCircle->fillAmount(), left / 4.0f, 1e-5f);
  EXPECT_EQ(Color(Timer()->outerCircle->color()), Timer()->ColorFor(left / 4.0f));

  ASSERT_TRUE(Player::RunUntil([] { return Timer()->timerCount <= 0.0f; }, 4.0));
  EXPECT_EQ(Timer()->timerLabel->text(), "00:00");
  EXPECT_FLOAT_EQ(Timer()->outerCircle->fillAmount(), 0.0f);
  EXPECT_EQ(Color(Timer()->outerCircle->color()), Timer()->fillColors[2]);
}

// The ring's colour blends by the fill itself in both halves, so it steps at the half.
TEST_F(GlassLevelTest, RingColourStepsAtTheHalf) {
  Load();
  GlassTimer* timer = Timer();
  timer->fillColors = {Color(0, 1, 0, 1), Color(1, 1, 0, 1), Color(1, 0, 0, 1)};
  const Color full = timer->fillColors[0], middle = timer->fillColors[1], empty = timer->fillColors[2];
  struct Case {
    float f;
    Color expected;
  };
  for (const Case& c : {Case{1.0f, full}, Case{0.75f, Color::Lerp(middle, full, 0.75f)},
                        Case{0.51f, Color::Lerp(middle, full, 0.51f)}, Case{0.5f, Color::Lerp(empty, middle, 0.5f)},
                        Case{0.2f, Color::Lerp(empty, middle, 0.2f)}, Case{0.0f, empty}}) {
    const Color got = timer->ColorFor(c.f);
    EXPECT_NEAR(got.r, c.expected.r, 1e-5f) << "f " << c.f;
    EXPECT_NEAR(got.g, c.expected.g, 1e-5f) << "f " << c.f;
    EXPECT_NEAR(got.b, c.expected.b, 1e-5f) << "f " << c.f;
  }
}

// A clock without a duration: the ring reads empty instead of dividing by zero.
TEST_F(GlassLevelTest, ZeroDurationGivesAnEmptyRingNotANumberFault) {
  Load();
  GlassTimer* timer = Timer();
  timer->maxDuration = 0;
  for (float t : {0.0f, 1.0f, -1.0f}) EXPECT_EQ(timer->FillFor(t), 0.0f);

  Tap(L);
  Player::RunFor(0.1);
  const float fill = timer->outerCircle->fillAmount();
  const glm::vec4 color = timer->outerCircle->color();
  EXPECT_EQ(fill, 0.0f);
  for (int i = 0; i < 4; ++i) EXPECT_FALSE(std::isnan(color[i]));
  EXPECT_EQ(timer->timerLabel->text(), "00:00");
}

}  // namespace
}  // namespace GlassTest
