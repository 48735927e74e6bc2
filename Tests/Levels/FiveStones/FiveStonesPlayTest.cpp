// Five stones played through the level framework with its bot: both results and their end message,
// the paused tutorial, the clock, and the hand's steering rules.
#include <gtest/gtest.h>

#include "FiveStonesFixture.h"
#include "Platform/Input/Input.h"
#include "Platform/Log/Log.h"
#include "Platform/Render/Camera.h"
#include "Levels/FiveStones/FStoneJoyStick.h"
#include "Platform/Scene/Scene.h"
#include "Tools/Autoplay/FiveStonesBot.h"

namespace FiveStonesTests {
namespace {

using Vorn::Autoplay::FiveStonesBot;
using Vorn::Events::LevelEvents;
namespace Log = Platform::Log;

// Adds nothing to the fixture; the separate name groups these tests in the report.
class FiveStonesPlayTest : public FiveStonesFixture {};

// Plays a whole win, then checks both sides of the two-second delay and that the clock stays still
// after the result.
TEST_F(FiveStonesPlayTest, FourCatchesWinAndTheEndComesTwoSecondsLater) {
  Load();
  Log::Capture log;
  FiveStonesBot bot(true);
  int catches = 0;
  bool wasFalling = false;
  ASSERT_TRUE(Player::RunUntil(
      [&] {
        bot.FrameStep();
        // A catch is counted on the frame where Falling() turns from true to false without a loss.
        // wasFalling holds the previous frame's value, so it must be updated after this test; the
        // other way round no catch would be counted.
        if (wasFalling && !Falling() && !manager->IsLost) ++catches;
        wasFalling = Falling();
        return manager->IsWin || manager->IsLost;
      },
      45.0));
  ASSERT_TRUE(manager->IsWin);
  EXPECT_EQ(catches, 4);
  // Each catch takes a stone out of the list, so four catches leave it empty.
  EXPECT_TRUE(logic->marbles.empty());
  EXPECT_GT(ui->timerCount, 0);
  EXPECT_EQ(logic->winConfetti->playCount(), 1);
  EXPECT_EQ(logic->conffetti->playCount(), 4);

  // 1.9 s stays just under the two-second delay. The 3.0 s run below goes well past it, to 4.9 s,
  // so a second end message would show up in the count.
  harness->RunFor(1.9, [&] { bot.FrameStep(); });
  EXPECT_EQ(harness->EndCount(), 0) << "published before its two seconds";
  // Read after the win, so any later tick would make it differ from the value compared below.
  const int clock = ui->timerCount;
  harness->RunFor(3.0, [&] { bot.FrameStep(); });
  ASSERT_EQ(harness->EndCount(), 1);
  EXPECT_EQ(harness->End()->result, LevelEvents::GameResult::Success);
  EXPECT_FLOAT_EQ(harness->End()->showDelay, 0.0f);
  EXPECT_EQ(ui->timerCount, clock) << "the clock counted after the result";
  EXPECT_EQ(log.Count(Log::Level::Error), 0);
}

TEST_F(FiveStonesPlayTest, AStoneThatLandsLosesWithTimeLeft) {
  Load();
  FiveStonesBot bot(false);
  ASSERT_TRUE(Player::RunUntil([&] { bot.FrameStep(); return manager->IsLost || manager->IsWin; }, 20.0));
  ASSERT_TRUE(manager->IsLost);
  // The clock starts at 30, so more than 20 left shows that the landing caused the loss and not
  // the time.
  EXPECT_GT(ui->timerCount, 20);
  EXPECT_NEAR(logic->actionMarble->position().y, 0.08f, 0.05f) << "lost away from the floor";
  // The first stone was lost, so no catch has shortened the list.
  EXPECT_EQ(logic->marbles.size(), 4u);

  // A catch in the two seconds before the end does not end the play again.
  manager->Win();
  // Win() was called with the loss already pending. The result must stay Fail, and the extra 3 s
  // give a second message time to appear.
  ASSERT_TRUE(harness->RunUntilEnd(2.1, [&] { bot.FrameStep(); }));
  harness->RunFor(3.0);
  ASSERT_EQ(harness->EndCount(), 1);
  EXPECT_EQ(harness->End()->result, LevelEvents::GameResult::Fail);
  EXPECT_FLOAT_EQ(harness->End()->showDelay, 0.0f);
}

// Frames go on being stepped while the time scale is 0, so this shows that the stone and the clock
// depend on scaled time.
TEST_F(FiveStonesPlayTest, TheTutorialHoldsEverythingUntilItsButton) {
  Load();
  RunToTutorial();
  ASSERT_EQ(Platform::Time::timeScale(), 0.0f);
  EXPECT_TRUE(ui->timer->activeSelf());
  EXPECT_TRUE(ui->infoText->activeSelf());
  // Kept for two checks: the stone must be exactly here after the pause and lower once play
  // resumes.
  const glm::vec3 stone = logic->actionMarble->position();
  Player::RunFor(3.0);
  EXPECT_EQ(logic->actionMarble->position(), stone) << "the stone fell in the pause";
  EXPECT_FALSE(ui->ClockStarted());
  EXPECT_EQ(ui->timerCount, 30);

  TapTutorial();
  EXPECT_EQ(Platform::Time::timeScale(), 1.0f);
  EXPECT_FALSE(ui->catchBallText->activeSelf());
  EXPECT_FALSE(ui->infoText->activeSelf());
  EXPECT_EQ(ui->timerText->text(), "0:30");
  // One second of scaled time takes one off the count, from 30 to 29.
  Player::RunFor(1.0);
  EXPECT_EQ(ui->timerText->text(), "0:29");
  EXPECT_LT(logic->actionMarble->position().y, stone.y);
}

TEST_F(FiveStonesPlayTest, TheClockAtZeroLosesOverAFloorThatIsNotThere) {
  Load();
  RunToTutorial();
  logic->actionBall->layerMask = 0;  // the stone sees no floor: it can never land
  TapTutorial();
  // 21 s from a count of 30 leave 9. The text has no leading zero for the seconds, hence "0:9" and
  // not "0:09".
  Player::RunFor(21.0);
  EXPECT_EQ(ui->timerText->text(), "0:9");
  EXPECT_TRUE(logic->actionBall->move);
  ASSERT_TRUE(Player::RunUntil([&] { return manager->IsLost; }, 10.0));
  EXPECT_EQ(ui->timerText->text(), "0:0");
  ASSERT_TRUE(harness->RunUntilEnd(2.1));
  // Runs on past the end, to show that the count stops at 0 instead of going negative and that no
  // second message follows.
  harness->RunFor(2.0);
  ASSERT_EQ(harness->EndCount(), 1);
  EXPECT_EQ(harness->End()->result, LevelEvents::GameResult::Fail);
  EXPECT_EQ(ui->timerText->text(), "0:0");
}

TEST_F(FiveStonesPlayTest, TheHandFollowsOnlyAPressMadeInTheCatchPhaseAndStaysInItsBorders) {
  Load();
  RunToTutorial();
  TapTutorial();
  ASSERT_TRUE(Falling());
  logic->actionBall->move = false;  // keep this stone in the air while we look
  Player::RunFor(0.05);

  struct Case {
    float worldX;
    float expected;
  } cases[] = {{5.0f, logic->xBorders.y}, {-5.0f, logic->xBorders.x}, {0.3f, 0.3f}};
  // Each case presses at world x 0 and then drags. Targets of 5 and -5 lie past the borders, so
  // the hand stops at xBorders.y and xBorders.x; 0.3 lies between them and is reached as it is.
  // That case must stay last, because the check after the loop expects the hand at 0.3.
  for (const Case& c : cases) {
    Platform::Pointer::Press(ScreenOf(0.0f));
    Player::RunFor(0.05);
    Platform::Pointer::MoveTo(ScreenOf(c.worldX));
    Player::RunFor(0.05);
    EXPECT_NEAR(logic->handTransform->position().x, c.expected, 0.02f) << c.worldX;
    Platform::Pointer::Release();
    Player::RunFor(0.05);
  }
  // Released, the hand stays where it was let go.
  Platform::Pointer::MoveTo(ScreenOf(-0.8f));
  // The pointer is now at -0.8 with no press, so a hand that followed mere movement would be 1.1
  // away from the expected place.
  Player::RunFor(0.05);
  EXPECT_NEAR(logic->handTransform->position().x, 0.3f, 0.02f);
}

TEST_F(FiveStonesPlayTest, TheJoystickBaseAppearsUnderTheFingerAndFollowsPastItsThreshold) {
  Load();
  auto* stick = ui->joyStick.get();
  TapStart();
  ASSERT_FALSE(stick->background->sceneObject()->activeSelf()) << "the base shows before a touch";
  // Distances below are multiples of this range, so the test holds whatever the range is set to.
  const float range = stick->handleRange;
  Platform::Pointer::Press({300, 500});
  Player::RunFor(0.05);
  ASSERT_TRUE(stick->background->sceneObject()->activeSelf());
  EXPECT_EQ(stick->background->ScreenPosition(), glm::vec2(300, 500));
  // Half a range from the base gives an xValue of 0.5, and the base stays where the finger first
  // touched.
  Platform::Pointer::MoveTo({300 + 0.5f * range, 500});
  Player::RunFor(0.05);
  EXPECT_NEAR(ui->xValue, 0.5f, 1e-4f);
  EXPECT_EQ(stick->background->ScreenPosition(), glm::vec2(300, 500)) << "moved within the threshold";
  Platform::Pointer::MoveTo({300 + 3 * range, 500});
  Player::RunFor(0.05);
  // The finger is 3 ranges out and the base trails it by one, so the base has moved 2 ranges. The
  // value is full at that distance, hence 1.0 below.
  EXPECT_NEAR(stick->background->ScreenPosition().x, 300 + 2 * range, 1e-3f);
  EXPECT_NEAR(ui->xValue, 1.0f, 1e-4f);
  Platform::Pointer::Release();
  Player::RunFor(0.05);
  EXPECT_FALSE(stick->background->sceneObject()->activeSelf());
  EXPECT_EQ(ui->xValue, 0.0f);
}

// The press is made before the catch phase and held into it. Steering must wait for a new press,
// or a finger left down after the start tap would drag the hand.
TEST_F(FiveStonesPlayTest, APressBeforeTheCatchPhaseDoesNotSteer) {
  Load();
  TapStart();
  Player::RunFor(0.5);
  ASSERT_FALSE(logic->catchPhase);
  Platform::Pointer::Press(ScreenOf(1.0f));
  ASSERT_TRUE(Player::RunUntil([&] { return ui->catchBallText->activeSelf(); }, 10.0));
  Player::RunFor(0.05);
  ASSERT_TRUE(Falling());
  Platform::Pointer::MoveTo(ScreenOf(-1.0f));
  Player::RunFor(0.05);
  // The hand is compared with its start position with a tight tolerance, since even a small
  // movement would mean that the old press counted.
  EXPECT_NEAR(logic->handTransform->position().x, logic->startPosition->position().x, 1e-4f)
      << "a press from before the catch phase moved the hand";
  Platform::Pointer::Release();
  Player::RunFor(0.05);
  Platform::Pointer::Press(ScreenOf(-1.0f));
  Player::RunFor(0.05);
  EXPECT_NEAR(logic->handTransform->position().x, -1.0f, 0.02f) << "a new press did not steer";
  Platform::Pointer::Release();
  Player::RunFor(0.05);
}

TEST_F(FiveStonesPlayTest, ARayThatMissesThePlanePutsTheHandAtZero) {
  Load();
  RunToTutorial();
  TapTutorial();
  logic->actionBall->move = false;
  Platform::Pointer::Press(ScreenOf(1.0f));
  Player::RunFor(0.05);
  // The hand is first brought to 1, so that reaching 0 later is a real change and not its resting
  // place.
  ASSERT_NEAR(logic->handTransform->position().x, 1.0f, 0.02f);

  // A camera behind the plane looking away from it: no pointer ray meets z = 0 in front of it.
  auto* away = Platform::SceneLoader::GetSceneByName(kFiveStonesSceneName)->CreateSceneObject("AwayCamera");
  away->transform()->SetPosition({0, 1, -4});
  away->transform()->LookAt({0, 1, -10});
  // The press is still held while the camera is swapped, so the next pointer move is cast through
  // the new one. It stands at z = -4 and looks towards z = -10, so its rays run away from the
  // plane.
  cams->mainCamera = away->AddComponent<Platform::Camera>();
  Platform::Pointer::MoveTo({900, 900});
  Player::RunFor(0.05);
  EXPECT_NEAR(logic->handTransform->position().x, 0.0f, 1e-4f);
  Platform::Pointer::Release();
  Player::RunFor(0.05);
}

}  // namespace
}  // namespace FiveStonesTests

namespace FiveStonesTests {
namespace {

// The bot reaches either result whatever the shuffles and the stones' shifts.
TEST_F(FiveStonesFixture, TheBotReachesEitherResultOverManySeeds) {
  // Twelve plays in all: six seeds for each wanted result.
  for (const bool win : {true, false}) {
    for (uint32_t seed = 1; seed <= 6; ++seed) {
      // A fresh game for every play: the harness's level framework lives for one play.
      TearDown();
      // The pointers to the level's parts belong to the previous play until Load() finds them
      // again, so nothing may use them in between.
      SetUp();
      // Seeded after SetUp and before Load, so the seed governs the random draws made from loading
      // onwards.
      Platform::Random::Seed(seed);
      Load();
      Vorn::Autoplay::FiveStonesBot bot(win);
      ASSERT_TRUE(harness->RunUntilEnd(40, [&] { bot.FrameStep(); })) << "seed " << seed << " win " << win;
      ASSERT_EQ(harness->EndCount(), 1);
      EXPECT_EQ(harness->End()->result, win ? Vorn::Events::LevelEvents::GameResult::Success
                                           : Vorn::Events::LevelEvents::GameResult::Fail)
          << "seed " << seed;
      // Running out of time also ends in Fail, so the result alone could not show that the bot
      // lost by a landed stone.
      EXPECT_GT(ui->timerCount, 0) << "the clock decided, seed " << seed;
    }
  }
}

}  // namespace
}  // namespace FiveStonesTests
