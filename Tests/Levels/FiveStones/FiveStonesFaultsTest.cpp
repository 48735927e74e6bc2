// Five stones: a stone still lands on a long frame, leaving the level in its paused tutorial gives
// the game its time back, and a teardown in mid-play leaves nothing running.
#include <gtest/gtest.h>

#include <cmath>

#include "FiveStonesFixture.h"
#include "Platform/Log/Log.h"

namespace FiveStonesTests {
namespace {

namespace Log = Platform::Log;

class FiveStonesFaultsTest : public FiveStonesFixture {};

TEST_F(FiveStonesFaultsTest, AStoneLandsEvenOnLongFrames) {
  Load();
  RunToTutorial();
  TapTutorial();
  ASSERT_TRUE(Falling());
  // The hand goes to the border away from the stone, so the stone can only land.
  const float stoneX = logic->actionMarble->position().x;
  Platform::Pointer::Press(ScreenOf(stoneX > 0 ? -5.0f : 5.0f));
  Player::RunFor(0.05);
  Platform::Pointer::Release();
  Player::RunFor(0.05);
  ASSERT_GT(std::abs(logic->handTransform->position().x - stoneX), 0.5f);
  Player::SetFrameDelta(0.23f);  // about 4 frames a second: each one drops the stone 0.23 m
  ASSERT_TRUE(Player::RunUntil([&] { return manager->IsLost; }, 6.0)) << "the stone never landed";
  Player::SetFrameDelta(1.0f / 60.0f);
  EXPECT_GE(logic->actionMarble->position().y, 0.0f) << "the stone went through the floor";
  EXPECT_FALSE(logic->actionBall->move);
}

TEST_F(FiveStonesFaultsTest, LeavingDuringThePausedTutorialRestoresTheTimeScale) {
  Load();
  RunToTutorial();
  ASSERT_EQ(Platform::Time::timeScale(), 0.0f);
  Log::Capture log;
  ASSERT_TRUE(harness->Unload());
  EXPECT_EQ(Platform::Time::timeScale(), 1.0f);
  Player::RunFor(5.0);
  EXPECT_EQ(harness->EndCount(), 0);
  EXPECT_EQ(log.Count(Log::Level::Error), 0);
}

TEST_F(FiveStonesFaultsTest, UnloadingMidPlayLeavesNothingBehind) {
  Load();
  RunToTutorial();
  TapTutorial();
  Player::RunFor(0.5);  // the stone falls, the clock runs
  ASSERT_TRUE(Falling());
  ASSERT_TRUE(ui->ClockStarted());
  Log::Capture log;
  ASSERT_NO_FATAL_FAILURE(UnloadAndExpectQuiet(40.0));
  EXPECT_TRUE(harness->LeftOnBus({"fstone", "five_stones"}).empty());
  EXPECT_EQ(log.Count(Log::Level::Error), 0);
  EXPECT_EQ(Platform::Time::timeScale(), 1.0f);
}

TEST_F(FiveStonesFaultsTest, UnloadingInTheTwoSecondsBeforeTheEndPublishesNothing) {
  Load();
  RunToTutorial();
  TapTutorial();
  manager->Loss();
  Player::RunFor(1.0);
  ASSERT_TRUE(harness->Unload());
  Player::RunFor(3.0);
  EXPECT_EQ(harness->EndCount(), 0);
}

}  // namespace
}  // namespace FiveStonesTests
