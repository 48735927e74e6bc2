// Whole plays of the glass bridge: the bot to both results, the first jump, the hint glow, teardown.
#include "GlassFixture.h"

#include "Platform/Log/Log.h"
#include "Tools/Autoplay/GlassBot.h"

namespace GlassTest {
namespace {

using Platform::Color;

TEST_F(GlassLevelTest, BotPlaysToEachResultWithOneEndMessage) {
  struct Case {
    bool win;
    LevelEvents::GameResult result;
  };
  for (const Case& c : {Case{true, LevelEvents::GameResult::Success}, Case{false, LevelEvents::GameResult::Fail}}) {
    SCOPED_TRACE(c.win ? "win" : "lose");
    SetUp();
    Load();
    Vorn::Autoplay::GlassBot bot(c.win);
    ASSERT_TRUE(harness->RunUntilEnd(Timer()->maxDuration, [&] { bot.FrameStep(); }));
    harness->RunFor(4.0, [&] { bot.FrameStep(); });  // the fall or the dance plays on; taps do nothing more

    ASSERT_EQ(harness->EndCount(), 1);
    EXPECT_EQ(harness->End()->result, c.result);
    EXPECT_FLOAT_EQ(harness->End()->showDelay, 2.4f);
    EXPECT_EQ(Count(GlassLevelEvents::LEVEL_END.key), 1);
    EXPECT_FALSE(Timer()->IsCounting()) << "the level end stops the clock";
    if (c.win) {
      EXPECT_EQ(Bridge()->GetCurrentPlatformRowID(), Bridge()->RowCount());
      const glm::vec3 offset = Hero()->transform()->position() - Hero()->successPoint->position();
      EXPECT_LT(glm::length(offset), 1e-3f) << "the player walks on to the success point";
      EXPECT_EQ(Hero()->playerAnimator->NextStateNow(0).IsName("Dancing") ||
                    Hero()->playerAnimator->CurrentStateNow(0).IsName("Dancing"),
                true);
    } else {
      EXPECT_TRUE(Broken(Tile(0, R))) << "the bot's first row breaks on the right";
      EXPECT_TRUE(Hero()->brokenGlass->activeSelf());
    }
    ASSERT_TRUE(harness->Unload());
    EXPECT_TRUE(harness->LeftOnBus({"glass_events."}).empty());
    TearDown();
  }
}

TEST_F(GlassLevelTest, FirstJumpStartsTheClockHidesTheHintAndMovesTheCamera) {
  Load();
  Player::RunFor(1.5);
  EXPECT_FALSE(Timer()->IsCounting());
  EXPECT_TRUE(View()->tutorialGO->activeSelf());
  auto* camera = Find<GlassCameraController>();
  const glm::vec3 before = camera->vCam->FollowOffset();

  Tap(L);
  EXPECT_TRUE(Timer()->IsCounting());
  EXPECT_FALSE(View()->tutorialGO->activeSelf());
  Player::RunFor(0.5);
  EXPECT_EQ(camera->vCam->FollowOffset(), before) << "the camera waits 0.75 s";
  Player::RunFor(1.5);
  const glm::vec3 after = camera->vCam->FollowOffset();
  EXPECT_LT(glm::length(after - camera->playerStartPosition), 1e-4f);

  // Presses while a jump runs do nothing: one row per landing.
  Tap(R);
  EXPECT_EQ(Bridge()->GetCurrentPlatformRowID(), 2);
  Tap(L);
  EXPECT_EQ(Bridge()->GetCurrentPlatformRowID(), 2);
  EXPECT_EQ(Count(GlassLevelEvents::START_TIMER.key), 1);
  EXPECT_EQ(Count(GlassLevelEvents::PLAYER_STARTED.key), 1);
}

TEST_F(GlassLevelTest, TheRingButtonsAndHintStartHiddenAndTakeNoTapUntilTheyPopIn) {
  Load();
  const std::vector<Platform::Transform*> shown = {View()->timerUI.get(), View()->buttons[0].get(),
                                                   View()->buttons[1].get(), View()->tutorialGO->transform()};
  for (Platform::Transform* t : shown) EXPECT_EQ(t->localScale(), glm::vec3(0.0f)) << t->name();
  Player::RunFor(0.2);
  for (Platform::Transform* t : shown) EXPECT_EQ(t->localScale(), glm::vec3(0.0f)) << t->name() << " flashed";
  Platform::Pointer::Tap(ButtonCentre(L));  // on a button not shown yet
  Player::Step();
  Player::Step();
  EXPECT_EQ(Count(GlassLevelEvents::PLAYER_STARTED.key), 0);
  Player::RunFor(1.5);
  for (Platform::Transform* t : shown) EXPECT_NEAR(t->localScale().x, 1.0f, 1e-4f) << t->name();
  Tap(L);
  EXPECT_EQ(Count(GlassLevelEvents::PLAYER_STARTED.key), 1);
}

// The hint: holding tiles light up a second after the start; the first jump fades every tile back to
// normal. A first jump inside that second must not let the glow come on afterwards.
TEST_F(GlassLevelTest, FirstJumpEndsTheGlowWhenEverItComes) {
  for (double jumpAt : {0.3, 0.9, 1.6}) {  // an early jump waits for its button (in by 0.9 s)
    SCOPED_TRACE("first jump at " + std::to_string(jumpAt) + " s");
    SetUp();
    Load();
    Player::RunFor(jumpAt);
    const Color normal = Tile(0, L)->changeColors[0];
    const Color glow = Tile(0, L)->changeColors[1];
    if (jumpAt > 1.4) {
      EXPECT_EQ(Tile(0, L)->CurrentColor(), glow) << "holding tiles glow";
      EXPECT_EQ(Tile(0, R)->CurrentColor(), normal) << "breaking tiles do not";
    }
    Tap(L);
    Player::RunFor(0.35);
    for (int row = 0; row < Bridge()->RowCount(); ++row) {
      for (bool side : {L, R}) {
        GlassPlatform* tile = Tile(row, side);
        EXPECT_EQ(tile->CurrentColor(), normal) << "row " << row << (side ? " left" : " right");
      }
    }
    Player::RunFor(2.0);  // long after the glow would have begun
    for (int row = 0; row < Bridge()->RowCount(); ++row) {
      for (bool side : {L, R}) {
        GlassPlatform* tile = Tile(row, side);
        auto* renderer = tile->sceneObject()->Get<Platform::Renderer>();
        EXPECT_EQ(tile->CurrentColor(), normal) << "row " << row << (side ? " left" : " right");
        EXPECT_EQ(renderer->EffectiveColor(GlassPlatform::kColorProperty), normal);
      }
    }
    TearDown();
  }
}

// Unloading mid-play, with a jump in the air and the clock's time-out waiting for its landing, leaves
// nothing of the level running or held on the bus.
TEST_F(GlassLevelTest, UnloadMidPlayLeavesNothingBehind) {
  Load();
  Timer()->maxDuration = 2;
  Walk({L});
  ASSERT_TRUE(RunUntilClockBelow(0.3f));
  Tap(R);
  ASSERT_TRUE(Player::RunUntil([] { return Timer()->timerCount <= 0.0f; }, 1.0));
  ASSERT_TRUE(Hero()->IsPlayerJumping()) << "the time-out waits for the landing";

  Platform::Log::Capture log;
  ASSERT_TRUE(harness->Unload());
  Player::RunFor(4.0);
  EXPECT_EQ(log.Count(Platform::Log::Level::Error), 0);
  EXPECT_EQ(harness->EndCount(), 0);
  EXPECT_EQ(Count(GlassLevelEvents::LEVEL_COMPLETED.key), 0);
  EXPECT_TRUE(harness->LeftOnBus({"glass_events."}).empty());
}

}  // namespace
}  // namespace GlassTest
