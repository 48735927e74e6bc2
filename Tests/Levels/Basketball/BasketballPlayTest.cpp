// The basketball level played through the level framework with its bot and the pointer: both
// results, the clock in real time, refused late baskets, and a teardown mid-play.
#include <gtest/gtest.h>

#include "Platform/Log/Log.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Time/Clock.h"
#include "Tests/Levels/Basketball/BasketballFixture.h"
#include "Tools/Autoplay/BasketballBot.h"

namespace BasketballTest {
namespace {

namespace Log = Platform::Log;
using Vorn::Autoplay::BasketballBot;
using Vorn::Events::LevelEvents;
using Vorn::Game::Component::Sound::WhichSound;

TEST_F(BasketballFixture, FiveBasketsWinAndTheClockStandsStill) {
  Load();
  Log::Capture log;
  BasketballBot bot(true);

  ASSERT_TRUE(harness->RunUntilEnd(20, [&] { bot.FrameStep(); }));
  const int clockAtWin = manager->CurrentTime();
  EXPECT_GT(clockAtWin, 0);
  harness->RunFor(3.0, [&] { bot.FrameStep(); });

  ASSERT_EQ(harness->EndCount(), 1);
  EXPECT_EQ(harness->End()->result, LevelEvents::GameResult::Success);
  EXPECT_FLOAT_EQ(harness->End()->showDelay, 2.0f);
  EXPECT_TRUE(manager->IsWin());
  EXPECT_FALSE(manager->IsLost());
  EXPECT_EQ(manager->CurrentScore(), 5);
  EXPECT_EQ(canvas->scoreText->text(), "5/5");
  EXPECT_EQ(manager->CurrentTime(), clockAtWin) << "the clock ran on after the win";
  EXPECT_EQ(canvas->timerText->text(), "<sprite=12>" + std::to_string(clockAtWin) + "s");
  EXPECT_EQ(manager->scoreParticle->playCount(), 5);
  EXPECT_EQ(CountSound(WhichSound::BasketShoot), bot.Shots());
  EXPECT_EQ(thrower->scoredUnitNumber.size(), 5u);
  // The ball whose wait began with the last throw still comes, but nothing throws it.
  if (ZQ_Ball* late = thrower->CurrentBall()) {
    thrower->SetReady(true);
    thrower->SetShoot(true);
    thrower->Throw({0, 1, 0}, 1);
    EXPECT_EQ(thrower->CurrentBall(), late);
  }
  EXPECT_EQ(log.Count(Log::Level::Error), 0);
}

TEST_F(BasketballFixture, TheClockLosesThirtyTwoSecondsAfterTheStartAndRefusesLaterBaskets) {
  Load();
  Log::Capture log;
  BasketballBot bot(false);

  ASSERT_TRUE(harness->RunUntilEnd(40, [&] { bot.FrameStep(); }));
  const double elapsed = Platform::Time::realtimeSinceStartup() - startTime;
  EXPECT_NEAR(elapsed, 32.0, 0.05);
  EXPECT_EQ(bot.Shots(), BasketballBot::kLoseShots);
  EXPECT_EQ(CountSound(WhichSound::BasketShoot), BasketballBot::kLoseShots);
  EXPECT_EQ(manager->CurrentScore(), 0) << "a short throw scored";
  EXPECT_EQ(canvas->timerText->text(), "<sprite=12>0s");
  EXPECT_EQ(canvas->scoreText->text(), "0/5");

  thrower->CheckScore(42.0f);
  EXPECT_TRUE(log.Contains("Cannot score anymore because game finished!"));
  harness->RunFor(2.0);
  ASSERT_EQ(harness->EndCount(), 1);
  EXPECT_EQ(harness->End()->result, LevelEvents::GameResult::Fail);
  EXPECT_FLOAT_EQ(harness->End()->showDelay, 1.0f);
  EXPECT_EQ(manager->CurrentScore(), 0);
  EXPECT_EQ(log.Count(Log::Level::Error), 0);
}

TEST_F(BasketballFixture, TheClockCountsRealSecondsAtATimeScaleOfZero) {
  Load();
  auto* tutorial = Find<ZQ_UIManager>();
  ASSERT_TRUE(tutorial && tutorial->tutorialObject);
  Platform::Time::SetTimeScale(0);

  Player::RunFor(1.9);
  EXPECT_TRUE(tutorial->tutorialObject->activeSelf());
  EXPECT_EQ(manager->CurrentTime(), 30);
  Player::RunFor(3.2);  // 5.1 s: the count went 29 at 2 s, then one a second
  EXPECT_FALSE(tutorial->tutorialObject->activeSelf());
  EXPECT_EQ(manager->CurrentTime(), 26);
  EXPECT_EQ(thrower->CurrentBall(), nullptr) << "the first ball waits a second of game time";

  ASSERT_TRUE(harness->RunUntilEnd(30));
  EXPECT_NEAR(Platform::Time::realtimeSinceStartup() - startTime, 32.0, 0.05);
  EXPECT_EQ(harness->End()->result, LevelEvents::GameResult::Fail);
}

TEST_F(BasketballFixture, TimeInTheBackgroundIsNotCounted) {
  Load();
  Player::RunFor(3.5);  // 29 at 2 s, 28 at 3 s
  ASSERT_EQ(manager->CurrentTime(), 28);
  Player::SetPaused(true);
  Player::RunFor(0.5);  // a frame or two may still run on the way out
  Platform::Clock::Advance(600.0);
  Player::SetPaused(false);
  Player::RunFor(0.3);
  EXPECT_EQ(manager->CurrentTime(), 28) << "the absence was counted";
  Player::RunFor(0.4);  // the second under way at the pause ends 1 s of play after it began
  EXPECT_EQ(manager->CurrentTime(), 27);
  EXPECT_EQ(harness->EndCount(), 0);
  Player::RunFor(2.0);
  EXPECT_EQ(manager->CurrentTime(), 25);
}

TEST_F(BasketballFixture, ABasketWhileTheClockShowsZeroStillCounts) {
  Load();
  // 31.5 s: the clock has shown 0 since 31 s; the loss check comes at 32 s.
  Player::RunFor(31.5);
  ASSERT_EQ(manager->CurrentTime(), 0);
  ASSERT_EQ(harness->EndCount(), 0);
  thrower->CheckScore(7.0f);
  thrower->CheckScore(7.0f);  // the same ball passing the hoop again
  EXPECT_EQ(manager->CurrentScore(), 1);
  EXPECT_EQ(canvas->scoreText->text(), "1/5");
  ASSERT_TRUE(harness->RunUntilEnd(1.0));
  EXPECT_EQ(harness->End()->result, LevelEvents::GameResult::Fail);
}

TEST_F(BasketballFixture, UnloadingMidPlayLeavesNothingRunning) {
  Load();
  Log::Capture log;
  BasketballBot bot(true);
  // One basket in and a throw in the air, the next ball's wait and the balls' return timers pending.
  ASSERT_TRUE(Player::RunUntil(
      [&] {
        bot.FrameStep();
        return manager->CurrentScore() == 1 && bot.Shots() == 2 && !thrower->CurrentBall();
      },
      10.0));
  ASSERT_TRUE(harness->Unload());
  const size_t afterUnload = harness->Records().size();
  Player::RunFor(8.0);

  EXPECT_EQ(harness->EndCount(), 0);
  EXPECT_EQ(harness->Records().size(), afterUnload) << "something of the level published after its unload";
  EXPECT_EQ(log.Count(Log::Level::Error), 0);
  EXPECT_EQ(Find<ZQ_ThrowBall>(), nullptr);
}

}  // namespace
}  // namespace BasketballTest
