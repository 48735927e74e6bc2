// The ponpon level played through the level framework with its bot and the pointer: both results and
// what each leaves on screen.
#include <gtest/gtest.h>

#include <string>

#include "Levels/Ponpon/PonponBall.h"
#include "Levels/Ponpon/PonponLevelview.h"
#include "Levels/Ponpon/PonponPlayerController.h"
#include "Levels/Ponpon/PonponScene.h"
#include "Levels/Ponpon/PonponTimer.h"
#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"
#include "Platform/Scene/SceneManager.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Context/VornContext.h"
#include "Runtime/Game/Levels/Common/LevelScope.h"
#include "Tools/Autoplay/LevelHarness.h"
#include "Tools/Autoplay/PonponBot.h"

using namespace Vorn::Game::Levels::Ponpon;
using Platform::Player;
using Platform::SceneManager;
using Vorn::Autoplay::LevelHarness;
using Vorn::Autoplay::PonponBot;
using Vorn::Events::LevelEvents;
using Vorn::Events::VornBus;
namespace Log = Platform::Log;

namespace {

int Count(const LevelHarness& harness, const std::string& key) {
  int count = 0;
  for (const auto& r : harness.Records()) count += r.key == key;
  return count;
}

class PonponBounceTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Player::Reset();
    Vorn::Data::DataView::Clear();
    VornBus::ResetForTests();
    Vorn::Context::VornContext::ResetForTests();
    RegisterPonponScene();
  }
  void TearDown() override {
    Vorn::Game::Levels::Common::LevelScope::SetParentScope(nullptr);
    Player::Reset();
    VornBus::ResetForTests();
    Vorn::Context::VornContext::ResetForTests();
    Vorn::Data::DataView::Clear();
  }

  void Load(LevelHarness& harness) {
    ASSERT_TRUE(harness.Load(kPonponSceneName));
    ball = SceneManager::FindObjectOfType<PonponBall>();
    view = SceneManager::FindObjectOfType<PonponLevelview>();
    player = SceneManager::FindObjectOfType<PonponPlayerController>();
    timer = SceneManager::FindObjectOfType<PonponTimer>();
    ASSERT_TRUE(ball && view && player && timer);
  }

  PonponBall* ball = nullptr;
  PonponLevelview* view = nullptr;
  PonponPlayerController* player = nullptr;
  PonponTimer* timer = nullptr;
};

TEST_F(PonponBounceTest, FiveKicksInARowWin) {
  LevelHarness harness;
  Load(harness);
  Log::Capture log;
  PonponBot bot(true);

  ASSERT_TRUE(harness.RunUntilEnd(30, [&] { bot.Update(); }));
  EXPECT_GT(timer->timerCount, 0.0f);
  harness.RunFor(1.0, [&] { bot.Update(); });

  ASSERT_EQ(harness.EndCount(), 1);
  EXPECT_EQ(harness.End()->result, LevelEvents::GameResult::Success);
  EXPECT_FLOAT_EQ(harness.End()->showDelay, 1.4f);
  EXPECT_EQ(view->bounceLabel->text(), "0");
  EXPECT_EQ(Count(harness, "ponpon_events.player_hit_ball"), 5);
  EXPECT_FALSE(timer->isCountDownOn);
  EXPECT_FALSE(ball->gameObject()->activeSelf());
  EXPECT_EQ(log.Count(Log::Level::Error), 0);
  std::printf("time left %f\n", timer->timerCount);
}

TEST_F(PonponBounceTest, TheClockRunningOutLoses) {
  LevelHarness harness;
  Load(harness);
  PonponBot bot(false);

  ASSERT_TRUE(harness.RunUntilEnd(32, [&] { bot.Update(); }));
  harness.RunFor(1.0, [&] { bot.Update(); });

  ASSERT_EQ(harness.EndCount(), 1);
  EXPECT_EQ(harness.End()->result, LevelEvents::GameResult::Fail);
  EXPECT_FLOAT_EQ(harness.End()->showDelay, 1.4f);
  EXPECT_EQ(timer->timerLabel->text(), "00:00");
  EXPECT_EQ(Count(harness, "ponpon_events.player_hit_ball"), 0);
  EXPECT_GT(Count(harness, "ponpon_events.ball_hit_ground"), 5);
  EXPECT_FALSE(ball->gameObject()->activeSelf());
}

}  // namespace
