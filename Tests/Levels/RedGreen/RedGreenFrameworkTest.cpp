// The level played as the game plays it: loaded by the level framework under its scene name.

#include <gtest/gtest.h>

#include "Levels/RedGreen/RedGreenScene.h"
#include "Platform/Loop/Player.h"
#include "Platform/Random/Random.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Context/VornContext.h"
#include "Runtime/Utils/VibrationUtils.h"
#include "Tools/Autoplay/LevelHarness.h"
#include "Tools/Autoplay/RedGreenBot.h"

namespace {

using Vorn::Autoplay::LevelHarness;
using Vorn::Autoplay::RedGreenBot;
using Vorn::Events::LevelEvents;

class RedGreenFramework : public ::testing::Test {
 protected:
  void SetUp() override {
    Platform::Player::Reset();
    Vorn::Events::VornBus::ResetForTests();
    Vorn::Context::VornContext::ResetForTests();
    Vorn::Data::DataView::Clear();
    Vorn::Utils::VibrationUtils::Reset();
    Platform::Random::Seed(3);
    Vorn::Game::Levels::RedGreenLight::RegisterRedGreenScene();
  }
  void TearDown() override {
    Platform::Player::Reset();
    Vorn::Events::VornBus::ResetForTests();
    Vorn::Context::VornContext::ResetForTests();
    Vorn::Utils::VibrationUtils::Reset();
  }
};

struct Outcome {
  bool win;
  LevelEvents::GameResult result;
  float showDelay;
};

class RedGreenFrameworkPlay : public RedGreenFramework, public ::testing::WithParamInterface<Outcome> {};

TEST_P(RedGreenFrameworkPlay, BotReachesItsResultOnceAndTheUnloadLeavesNothingOnTheBus) {
  LevelHarness harness;
  ASSERT_TRUE(harness.Load("RedGreenLight"));
  RedGreenBot bot(GetParam().win);
  ASSERT_TRUE(harness.RunUntilEnd(35, [&] { bot.FrameStep(); }));
  harness.RunFor(3, [&] { bot.FrameStep(); });

  ASSERT_EQ(harness.EndCount(), 1);
  EXPECT_EQ(harness.End()->result, GetParam().result);
  EXPECT_FLOAT_EQ(harness.End()->showDelay, GetParam().showDelay);
  ASSERT_TRUE(harness.Unload());
  harness.RunFor(3);
  EXPECT_TRUE(harness.LeftOnBus({"red_green_level_events."}).empty());
}

INSTANTIATE_TEST_SUITE_P(Results, RedGreenFrameworkPlay,
                         ::testing::Values(Outcome{true, LevelEvents::GameResult::Success, 3.0f},
                                           Outcome{false, LevelEvents::GameResult::Fail, 2.0f}),
                         [](const ::testing::TestParamInfo<Outcome>& p) { return p.param.win ? "Win" : "Lose"; });

}  // namespace
