// The carousel played through the level framework with its bot and the pointer: both results, the
// clock running out, and a teardown mid-play.
#include "Tests/Levels/Carousel/CarouselFixture.h"

namespace CarouselTest {
namespace {

TEST_F(CarouselLevelTest, BotWinsWithExactlyTheTargetAtOnce) {
  for (uint32_t seed : {3u, 11u, 29u}) {
    SCOPED_TRACE(seed);
    TearDown();
    SetUp();
    Load(seed);
    Log::Capture log;
    CarouselBot bot(true);
    ASSERT_TRUE(harness->RunUntilEnd(60.0, [&] { bot.Update(); }));
    ASSERT_EQ(harness->EndCount(), 1);
    EXPECT_EQ(harness->End()->result, LevelEvents::GameResult::Success);
    EXPECT_FLOAT_EQ(harness->End()->showDelay, 0.0f);
    EXPECT_EQ(Hero()->CollectedCount(), Level()->selectedCharGetAmount);
    harness->RunFor(3.0, [&] { bot.Update(); });
    EXPECT_EQ(harness->EndCount(), 1);
    EXPECT_EQ(Published(CarouselLevelEvents::LEVEL_END_FAIL.key), 0);
    EXPECT_EQ(log.Count(Log::Level::Error), 0);
    ASSERT_TRUE(harness->Unload());
    EXPECT_TRUE(harness->LeftOnBus({"carousel_level."}).empty());
  }
}

TEST_F(CarouselLevelTest, BotLosesWithOneTooManyOneSecondAfterTheFailTopic) {
  Load();
  CarouselBot bot(false);
  ASSERT_TRUE(Player::RunUntil([&] {
    bot.Update();
    return Published(CarouselLevelEvents::LEVEL_END_FAIL.key) > 0;
  }, 60.0));
  EXPECT_EQ(Hero()->CollectedCount(), Level()->selectedCharGetAmount + 1);
  EXPECT_TRUE(Level()->killerMen->activeSelf());
  Player::RunFor(0.9);
  EXPECT_EQ(harness->EndCount(), 0);
  ASSERT_TRUE(harness->RunUntilEnd(0.2));
  ASSERT_EQ(harness->EndCount(), 1);
  EXPECT_EQ(harness->End()->result, LevelEvents::GameResult::Fail);
  EXPECT_FLOAT_EQ(harness->End()->showDelay, 0.0f);
  ASSERT_TRUE(harness->Unload());
  EXPECT_TRUE(harness->LeftOnBus({"carousel_level."}).empty());
}

TEST_F(CarouselLevelTest, TheClockRunsOutIntoOneFail) {
  Load();
  Start();
  CarouselUIController* ui = UI();
  EXPECT_EQ(ui->countdownText->text(), "1:00");
  EXPECT_EQ(ui->countdownText->color(), ui->defaultColor);
  EXPECT_TRUE(ui->timerHolder->activeSelf());

  ASSERT_TRUE(Player::RunUntil([&] { return ui->TimeRemaining() < 10.5f; }, 60.0));
  EXPECT_EQ(ui->countdownText->text(), "0:10");
  EXPECT_EQ(ui->countdownText->color(), ui->defaultColor);
  ASSERT_TRUE(Player::RunUntil([&] { return ui->TimeRemaining() < 9.9f; }, 1.0));
  EXPECT_EQ(ui->countdownText->color(), ui->warningColor);

  bool negative = false;
  ASSERT_TRUE(Player::RunUntil([&] {
    negative = negative || ui->countdownText->text().find('-') != std::string::npos;
    return Published(CarouselLevelEvents::LEVEL_END_FAIL.key) > 0;
  }, 11.0));
  EXPECT_FALSE(negative);
  EXPECT_EQ(ui->countdownText->text(), "0:00");
  EXPECT_FALSE(ui->collectedAmountTextHolder->activeSelf());
  ASSERT_TRUE(harness->RunUntilEnd(1.5));
  harness->RunFor(3.0);
  EXPECT_EQ(Published(CarouselLevelEvents::LEVEL_END_FAIL.key), 1);
  ASSERT_EQ(harness->EndCount(), 1);
  EXPECT_EQ(harness->End()->result, LevelEvents::GameResult::Fail);
}

TEST_F(CarouselLevelTest, ALateCarAfterTheClockDoesNotEndTheLevelAgain) {
  Load();
  Start();
  VornBus::Publish(CarouselLevelEvents::LEVEL_END_FAIL);
  Player::RunFor(0.3);
  VornBus::Publish(CarouselLevelEvents::LEVEL_END_SUCCESS);
  harness->RunFor(2.0);
  ASSERT_EQ(harness->EndCount(), 1);
  EXPECT_EQ(harness->End()->result, LevelEvents::GameResult::Fail);
}

TEST_F(CarouselLevelTest, UnloadingMidPlayLeavesNothingOfTheLevelBehind) {
  Load();
  Log::Capture log;
  Start();
  CarouselBot bot(true);
  harness->RunFor(2.0, [&] { bot.Update(); });  // running, leaders hunting, the hint's timer pending
  ASSERT_EQ(harness->EndCount(), 0);
  ASSERT_TRUE(harness->Unload());
  const size_t afterUnload = harness->Records().size();
  Player::RunFor(70.0);
  for (size_t i = afterUnload; i < harness->Records().size(); ++i) {
    EXPECT_NE(harness->Records()[i].key.rfind("carousel_level.", 0), 0u) << harness->Records()[i].key;
  }
  EXPECT_TRUE(harness->LeftOnBus({"carousel_level."}).empty());
  EXPECT_EQ(harness->EndCount(), 0);
  EXPECT_EQ(CarouselLevelController::Instance(), nullptr);
  EXPECT_EQ(log.Count(Log::Level::Error), 0);
}

}  // namespace
}  // namespace CarouselTest
