// The carousel played through the level framework with its bot and the pointer: both results, the
// clock running out, and a teardown mid-play.
#include "Levels/Carousel/CarouselSceneData.h"
#include "Platform/Time/Time.h"
#include "Tests/Levels/Carousel/CarouselFixture.h"

namespace CarouselTest {
namespace {

TEST_F(CarouselLevelTest, BotWinsWithExactlyTheTargetAtOnce) {
  for (uint32_t seed : {3u, 11u, 29u}) {
    SCOPED_TRACE(seed);
    // The framework has already run SetUp once, so each pass tears that down and builds a new one
    // before loading with its own seed. The last pass is left for the framework's own TearDown.
    TearDown();
    SetUp();
    Load(seed);
    // Capturing starts after the load, so the error count at the end of the pass covers play
    // alone.
    Log::Capture log;
    CarouselBot bot(true);
    ASSERT_TRUE(harness->RunUntilEnd(60.0, [&] { bot.FrameStep(); }));
    ASSERT_EQ(harness->EndCount(), 1);
    EXPECT_EQ(harness->End()->result, LevelEvents::GameResult::Success);
    EXPECT_FLOAT_EQ(harness->End()->showDelay, 0.0f);
    EXPECT_EQ(Hero()->CollectedCount(), Level()->selectedCharGetAmount);
    // The bot plays on after the win, to show that neither a second end nor a late fail follows.
    harness->RunFor(3.0, [&] { bot.FrameStep(); });
    EXPECT_EQ(harness->EndCount(), 1);
    EXPECT_EQ(Count(CarouselLevelEvents::LEVEL_END_FAIL.key), 0);
    EXPECT_EQ(log.Count(Log::Level::Error), 0);
    ASSERT_TRUE(harness->Unload());
    EXPECT_TRUE(harness->LeftOnBus({"carousel_level."}).empty());
  }
}

TEST_F(CarouselLevelTest, BotLosesWithOneTooManyOneSecondAfterTheFailTopic) {
  Load();
  CarouselBot bot(false);
  ASSERT_TRUE(Player::RunUntil([&] {
    bot.FrameStep();
    return Count(CarouselLevelEvents::LEVEL_END_FAIL.key) > 0;
  }, 60.0));
  // The losing bot collects one person past the target: with a target of 3 it fails on the fourth.
  EXPECT_EQ(Hero()->CollectedCount(), Level()->selectedCharGetAmount + 1);
  EXPECT_TRUE(Level()->killerMen->activeSelf());
  // The two waits bracket the delay between the fail topic and the level's end: nothing at 0.9
  // seconds, the end by 1.1.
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

  // The text drops fractions, so anything from 10 up to just under 11 seconds reads 0:10, still in
  // the default colour. The warning colour is checked just below ten.
  ASSERT_TRUE(Player::RunUntil([&] { return ui->TimeRemaining() < 10.5f; }, 60.0));
  EXPECT_EQ(ui->countdownText->text(), "0:10");
  EXPECT_EQ(ui->countdownText->color(), ui->defaultColor);
  ASSERT_TRUE(Player::RunUntil([&] { return ui->TimeRemaining() < 9.9f; }, 1.0));
  EXPECT_EQ(ui->countdownText->color(), ui->warningColor);

  // The text is looked at on every check until the fail, so a minus sign shown for a single frame
  // is caught too.
  bool negative = false;
  ASSERT_TRUE(Player::RunUntil([&] {
    negative = negative || ui->countdownText->text().find('-') != std::string::npos;
    return Count(CarouselLevelEvents::LEVEL_END_FAIL.key) > 0;
  }, 11.0));
  EXPECT_FALSE(negative);
  EXPECT_EQ(ui->countdownText->text(), "0:00");
  EXPECT_FALSE(ui->collectedAmountTextHolder->activeSelf());
  ASSERT_TRUE(harness->RunUntilEnd(1.5));
  // The clock has run out, and three more seconds must bring neither a second fail topic nor a
  // second end.
  harness->RunFor(3.0);
  EXPECT_EQ(Count(CarouselLevelEvents::LEVEL_END_FAIL.key), 1);
  ASSERT_EQ(harness->EndCount(), 1);
  EXPECT_EQ(harness->End()->result, LevelEvents::GameResult::Fail);
}

// Holds the joystick towards `goal` (world x, z) for `seconds`, as the bot steers.
void SteerTowards(CarouselPlayerController* hero, glm::vec2 goal, double seconds) {
  const glm::vec2 base{540.0f, 600.0f};
  Platform::Pointer::Press(base);
  // The press gets a frame of its own, so the joystick takes its centre at base before the pointer
  // moves away.
  Player::Step();
  const double end = Platform::Time::time() + seconds;
  while (Platform::Time::time() < end) {
    const glm::vec3 at = hero->transform()->position();
    glm::vec2 way = goal - glm::vec2(at.x, at.z);
    // At the goal itself the way has almost no length, and normalizing it would divide by zero; it
    // is left as it is, which keeps the stick all but centred.
    if (glm::length(way) > 1e-3f) way = glm::normalize(way);
    // World x and z map to screen x and y. With the runner at the origin and the goal at (0,
    // -100), the way is (0, -1) and the pointer goes to (540, 400). The way is worked out anew
    // each frame as the runner moves.
    Platform::Pointer::MoveTo(base + way * 200.0f);
    Player::Step();
  }
  Platform::Pointer::Release();
  Player::Step();
}

// The nearest free person of the player's colour.
glm::vec2 NearestOwnColour(const CarouselLevelController* level, const CarouselPlayerController* hero) {
  // With nobody left to choose, the result stays at the centre of the ride.
  glm::vec2 best{0.0f};
  float bestDistance = 1e9f;
  const glm::vec3 from = hero->transform()->position();
  for (const auto& ref : level->exCharControllers) {
    const CarouselExCharController* person = ref.get();
    // Leaders, people already in a group and people of another colour are passed over, since the
    // runner could not collect them.
    if (!person || person->GetIsLeaderGroup() || person->IsOnGroup() || person->textureID != hero->GetPlayerID()) continue;
    const glm::vec3 at = person->transform()->position();
    if (glm::distance(at, from) < bestDistance) {
      bestDistance = glm::distance(at, from);
      best = {at.x, at.z};
    }
  }
  return best;
}

TEST_F(CarouselLevelTest, AfterTheClockRunsOutTheRunnerStandsAndCollectsNoOne) {
  Load();
  Start();
  // One second more than the clock's sixty, as the countdown starts with the ride.
  ASSERT_TRUE(Player::RunUntil([&] { return Count(CarouselLevelEvents::LEVEL_END_FAIL.key) > 0; }, 61.0));
  const glm::vec3 stoodAt = Hero()->transform()->position();
  const int counted = Count(CarouselLevelEvents::COUNTER_UPDATE.key);
  // Steering at someone the runner could normally collect makes the test mean something: both
  // standing still and the unchanged counter must come from the clock having run out. The four
  // seconds also outlast the delay before the end.
  SteerTowards(Hero(), NearestOwnColour(Level(), Hero()), 4.0);
  EXPECT_LT(glm::distance(Hero()->transform()->position(), stoodAt), 0.01f);
  EXPECT_EQ(Hero()->CollectedCount(), 0);
  EXPECT_EQ(Count(CarouselLevelEvents::COUNTER_UPDATE.key), counted);
  ASSERT_EQ(harness->EndCount(), 1);
}

TEST_F(CarouselLevelTest, TheRunnerStopsAtTheCarItReaches) {
  Load();
  CarouselBot bot(true);
  ASSERT_TRUE(harness->RunUntilEnd(60.0, [&] { bot.FrameStep(); }));
  ASSERT_TRUE(Hero()->IsEnded());
  const glm::vec3 atCar = Hero()->transform()->position();
  // The bot keeps steering after the win, so a runner that still obeyed the joystick would move
  // away from the car.
  harness->RunFor(2.0, [&] { bot.FrameStep(); });
  EXPECT_LT(glm::distance(Hero()->transform()->position(), atCar), 0.05f) << "no sliding on after the car";
  EXPECT_LT(glm::length(glm::vec2(atCar.x, atCar.z)), CarouselSceneData::Load().value().edgeRadius);
}

TEST_F(CarouselLevelTest, TheRunnerCannotLeaveTheRide) {
  Load();
  Start();
  const float edge = CarouselSceneData::Load().value().edgeRadius;
  SteerTowards(Hero(), {0.0f, -100.0f}, 8.0);  // straight for the edge and on
  const glm::vec3 at = Hero()->transform()->position();
  EXPECT_LT(glm::length(glm::vec2(at.x, at.z)), edge);
  // The lower bound shows that the edge stopped the runner; one that had barely moved would pass
  // the upper bound as well.
  EXPECT_GT(glm::length(glm::vec2(at.x, at.z)), edge - 2.0f) << "it ran all the way to the edge";
}

TEST_F(CarouselLevelTest, ALateCarAfterTheClockDoesNotEndTheLevelAgain) {
  Load();
  Start();
  VornBus::Publish(CarouselLevelEvents::LEVEL_END_FAIL);
  // The success topic arrives 0.3 seconds after the fail, inside the one-second wait before the
  // end is sent. The first topic must decide the result.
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
  harness->RunFor(2.0, [&] { bot.FrameStep(); });  // running, leaders hunting, the hint's timer pending
  ASSERT_EQ(harness->EndCount(), 0);
  ASSERT_TRUE(harness->Unload());
  // Marks where the records stand after the unload, so only later topics are searched.
  const size_t afterUnload = harness->Records().size();
  // Longer than the sixty-second clock, so a countdown that outlived the scene would have run out
  // and published its fail by now.
  Player::RunFor(70.0);
  for (size_t i = afterUnload; i < harness->Records().size(); ++i) {
    // rfind with position 0 gives 0 exactly when the key starts with the prefix, so this asks that
    // no later topic belongs to the level.
    EXPECT_NE(harness->Records()[i].key.rfind("carousel_level.", 0), 0u) << harness->Records()[i].key;
  }
  EXPECT_TRUE(harness->LeftOnBus({"carousel_level."}).empty());
  EXPECT_EQ(harness->EndCount(), 0);
  EXPECT_EQ(CarouselLevelController::Instance(), nullptr);
  EXPECT_EQ(log.Count(Log::Level::Error), 0);
}

}  // namespace
}  // namespace CarouselTest
