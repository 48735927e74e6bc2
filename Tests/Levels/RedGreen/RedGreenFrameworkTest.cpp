// The level played as the game plays it: loaded by the level framework under its scene name.

#include <gtest/gtest.h>

#include "Levels/RedGreen/RedGreenScene.h"
#include "Platform/Random/Random.h"
#include "Tests/Levels/LevelTest.h"
#include "Tools/Autoplay/RedGreenBot.h"

namespace {

using Vorn::Autoplay::RedGreenBot;
namespace RedGreenLight = Vorn::Game::Levels::RedGreenLight;
using Vorn::Events::LevelEvents;

// A bot plays the level to a win and to a loss through the framework's harness, which must report
// one end with the expected result and delay, and the level's topics must be gone from the bus
// after the unload.
class RedGreenFramework : public LevelTests::LevelTest {
 protected:
  RedGreenFramework() : LevelTest(RedGreenLight::kRedGreenSceneName, RedGreenLight::RegisterRedGreenScene, 3) {}
};

struct Outcome {
  bool win;
  LevelEvents::GameResult result;
  float showDelay;
};

class RedGreenFrameworkPlay : public RedGreenFramework, public ::testing::WithParamInterface<Outcome> {};

TEST_P(RedGreenFrameworkPlay, BotReachesItsResultOnceAndTheUnloadLeavesNothingOnTheBus) {
  ASSERT_NO_FATAL_FAILURE(LoadLevel());
  RedGreenBot bot(GetParam().win);
  ASSERT_TRUE(harness->RunUntilEnd(35, [&] { bot.FrameStep(); }));
  // Play goes on past the end so that a second report would show in the count below.
  harness->RunFor(3, [&] { bot.FrameStep(); });

  ASSERT_EQ(harness->EndCount(), 1);
  EXPECT_EQ(harness->End()->result, GetParam().result);
  EXPECT_FLOAT_EQ(harness->End()->showDelay, GetParam().showDelay);
  ASSERT_TRUE(harness->Unload());
  // Frames after the unload give late work a chance to publish before the bus is searched.
  harness->RunFor(3);
  EXPECT_TRUE(harness->LeftOnBus({"red_green_level_events."}).empty());
}

// The bot's flag selects the outcome, and the delay differs with it: 3 s for success, 2 s for
// failure.
INSTANTIATE_TEST_SUITE_P(Results, RedGreenFrameworkPlay,
                         ::testing::Values(Outcome{true, LevelEvents::GameResult::Success, 3.0f},
                                           Outcome{false, LevelEvents::GameResult::Fail, 2.0f}),
                         [](const ::testing::TestParamInfo<Outcome>& p) { return p.param.win ? "Win" : "Lose"; });

}  // namespace
