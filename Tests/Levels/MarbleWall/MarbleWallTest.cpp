// The marble wall played through the level framework with its bot and the pointer: both results,
// the opening, marbles reaching the wall, the wall line's edge, and a teardown mid-play.
#include <gtest/gtest.h>

#include <string>

#include "Levels/MarbleWall/MarbleWallScene.h"
#include "Levels/MarbleWall/WallMarbleGameManager.h"
#include "Levels/MarbleWall/WallMarbleInputManager.h"
#include "Levels/MarbleWall/WallMarbleThrow.h"
#include "Levels/MarbleWall/WallMarbleUIManager.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"
#include "Platform/Random/Random.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/UI/Text.h"
#include "Platform/Time/Time.h"
#include "Tests/Levels/LevelTest.h"
#include "Tools/Autoplay/MarbleWallBot.h"

using namespace Vorn::Game::Levels::MarbleWall;
using Platform::Player;
using Platform::SceneLoader;
using Vorn::Autoplay::MarbleWallBot;
using Vorn::Events::LevelEvents;
namespace Log = Platform::Log;
using Vorn::Game::Component::Sound::WhichSound;

namespace {

// Plays the marble wall from load to a result or an unload and checks what the scene holds
// afterwards. Load runs the framework's loading and fills three pointers that the test bodies then
// read, so it comes first in each test. Input arrives either from the bot, stepped through the
// harness's callback, or from Swipe, which drives the pointer directly. The farthest marble short
// of the wall line gives BestZ, which is measured against the opponent's marble; a marble past the
// line counts for nothing.
class MarbleWallTest : public LevelTests::LevelTest {
 protected:
  MarbleWallTest() : LevelTest(kMarbleWallSceneName, RegisterMarbleWallScene, 7) {}

  void Load() {
    // A fatal failure inside a helper ends just that helper, so the macro is needed to stop here
    // before parts are looked up in a level that did not load.
    ASSERT_NO_FATAL_FAILURE(LoadLevel());
    ASSERT_TRUE(FindParts(manager, input, ui));
  }

  static void Swipe(float pixels) {
    Platform::Pointer::Press({540, 300});
    Platform::Pointer::MoveTo({540, 300 + pixels});
    Platform::Pointer::Release();
  }

  float Z(int i) const { return manager->marbles[static_cast<size_t>(i)]->transform()->position().z; }

  WallMarbleGameManager* manager = nullptr;
  WallMarbleInputManager* input = nullptr;
  WallMarbleUIManager* ui = nullptr;
};

TEST_F(MarbleWallTest, NearerTheWallThanTheOpponentWins) {
  Load();
  Log::Capture log;
  MarbleWallBot bot(true);
  ASSERT_TRUE(harness->RunUntilEnd(20, [&] { bot.FrameStep(); }));
  // Playing on past the end gives a second result time to appear, which EndCount would then show
  // as 2.
  harness->RunFor(1.5);

  ASSERT_EQ(harness->EndCount(), 1);
  EXPECT_EQ(harness->End()->result, LevelEvents::GameResult::Success);
  EXPECT_FLOAT_EQ(harness->End()->showDelay, 1.0f);
  EXPECT_EQ(bot.Swipes(), 3);
  EXPECT_EQ(CountSound(WhichSound::BasketShoot), 3);
  const float enemyZ = manager->enemyMarble->transform()->position().z;
  // Winning takes both bounds: farther than the opponent's marble, yet short of 21.90, which lies
  // just under the shipped maxZ of 21.93.
  EXPECT_GT(manager->BestZ(), enemyZ);
  EXPECT_LT(manager->BestZ(), 21.90f);
  EXPECT_FLOAT_EQ(manager->linePlayer->transform()->position().z, manager->BestZ());
  EXPECT_TRUE(manager->linePlayer->activeSelf());
  EXPECT_TRUE(manager->lineEnemey->activeSelf());
  EXPECT_TRUE(manager->confetti->activeSelf());
  // The marbles went left, straight and right.
  EXPECT_LT(manager->marbles[0]->transform()->position().x, 0);
  // EXPECT_FLOAT_EQ allows four float steps, which around zero is next to nothing, so the middle
  // marble must not drift sideways.
  EXPECT_FLOAT_EQ(manager->marbles[1]->transform()->position().x, 0);
  EXPECT_GT(manager->marbles[2]->transform()->position().x, 0);
  EXPECT_EQ(log.Count(Log::Level::Error), 0);
}

TEST_F(MarbleWallTest, ShortThrowsLose) {
  Load();
  MarbleWallBot bot(false);
  ASSERT_TRUE(harness->RunUntilEnd(20, [&] { bot.FrameStep(); }));
  ASSERT_EQ(harness->EndCount(), 1);
  EXPECT_EQ(harness->End()->result, LevelEvents::GameResult::Fail);
  EXPECT_FLOAT_EQ(harness->End()->showDelay, 1.0f);
  EXPECT_FLOAT_EQ(input->throwPower, 3.0f);
  EXPECT_FALSE(manager->confetti->activeSelf());
}

TEST_F(MarbleWallTest, TheOpeningThrowsForTheOpponentThenAllowsThrowing) {
  Load();
  Player::RunFor(0.1);
  EXPECT_FALSE(input->CanThrow());
  EXPECT_FALSE(ui->tutorial->activeSelf());
  EXPECT_TRUE(manager->marbles[0]->sceneObject()->activeSelf());
  ASSERT_TRUE(Player::RunUntil([&] { return input->CanThrow(); }, 4.0));
  EXPECT_NEAR(Platform::Time::time(), 3.0, 0.2);
  EXPECT_TRUE(ui->tutorial->activeSelf());
  EXPECT_TRUE(ui->info->activeSelf());
  EXPECT_TRUE(ui->health->activeSelf());
  const glm::vec3 camera = manager->cam->position();
  EXPECT_NEAR(glm::distance(camera, glm::vec3(0, 6, -10.85f)), 0, 1e-3f);
  const WallMarbleThrow& enemy = *manager->enemyMarble;
  EXPECT_FLOAT_EQ(enemy.transform()->position().x, 2.68f);
  // 8.0 * 2.18 is 17.44, so the opponent's marble must lie between 17.14 and 17.74, short of the
  // wall.
  EXPECT_NEAR(enemy.transform()->position().z, 8.0f * 2.18f, 0.3f);
  EXPECT_EQ(enemy.transform()->parent(), manager->marbleHolder.get());
}

TEST_F(MarbleWallTest, ThreeMarblesAtTheWallLoseAndLightTheirIndicators) {
  Load();
  ASSERT_TRUE(Player::RunUntil([&] { return input->CanThrow(); }, 4.0));
  for (int i = 0; i < 3; ++i) {
    Swipe(1500);  // power 10.1: past the wall line
    ASSERT_TRUE(Player::RunUntil([&] { return input->throwCounter == i + 1; }, 1.0));
    // A swipe is made once throwing is allowed again; after the third none follows, so there is
    // nothing to wait for.
    if (i < 2) {
      ASSERT_TRUE(Player::RunUntil([&] { return input->CanThrow(); }, 3.0));
    }
  }
  ASSERT_TRUE(harness->RunUntilEnd(8));
  EXPECT_EQ(harness->End()->result, LevelEvents::GameResult::Fail);
  EXPECT_EQ(CountSound(WhichSound::HitMen), 3);
  // All three went past the line, so none is taken as the best and the value stays 0, which loses
  // to the opponent's marble.
  EXPECT_FLOAT_EQ(manager->BestZ(), 0);
  for (int i = 0; i < 3; ++i) {
    EXPECT_TRUE(manager->marbles[static_cast<size_t>(i)]->hittedWall);
    EXPECT_TRUE(manager->marbles[static_cast<size_t>(i)]->hitWall->activeSelf());
    EXPECT_GT(Z(i), 21.90f);
  }
  EXPECT_FALSE(ui->health->activeSelf());
  EXPECT_FALSE(ui->info->activeSelf());
}

TEST_F(MarbleWallTest, TheHitWallTextShowsOnlyWhileItsClipPlaysAfterAHit) {
  Load();
  const Platform::UI::Text* text = ui->hitWall->sceneObject()->Get<Platform::UI::Text>();
  ASSERT_NE(text, nullptr);
  ASSERT_TRUE(Player::RunUntil([&] { return input->CanThrow(); }, 4.0));
  EXPECT_FALSE(text->enabled());
  Swipe(1500);  // power 10.1: past the wall line
  ASSERT_TRUE(Player::RunUntil([&] { return manager->marbles[0]->hittedWall; }, 2.0));
  // The short limit ties the text to the hit: it must appear within 0.2 s of hittedWall turning
  // true, then go off again within 2 s.
  EXPECT_TRUE(Player::RunUntil([&] { return text->enabled(); }, 0.2));
  EXPECT_TRUE(Player::RunUntil([&] { return !text->enabled(); }, 2.0));
}

TEST_F(MarbleWallTest, AMarbleExactlyOnTheWallLineNeitherCountsNorLights) {
  Load();
  WallMarbleThrow& marble = *manager->marbles[0];
  const float line = marble.maxZ - WallMarbleThrow::kWallMargin;
  EXPECT_FALSE(marble.PastWallLine(line));
  // Near 21.9 neighbouring floats are about 0.000002 apart, so adding 0.001 surely lands beyond
  // the line, while the line itself must compare as not past.
  EXPECT_TRUE(marble.PastWallLine(line + 1e-3f));
  // Placed on the line after its throw, it is not the best marble and its indicator stays off.
  for (const auto& m : manager->marbles) m->transform()->SetPosition({0, 0.155f, line});
  // Result is called directly, with no throw made; had the line counted, BestZ would be about 21.9
  // instead of 0.
  manager->Result();
  EXPECT_FLOAT_EQ(manager->BestZ(), 0);
  for (const auto& m : manager->marbles) EXPECT_FALSE(m->hitWall->activeSelf());
}

TEST_F(MarbleWallTest, UnloadingMidPlayLeavesNothingBehind) {
  Load();
  Player::RunFor(1.0);  // the camera tweens and the opponent's marble under way
  Log::Capture log;
  ASSERT_NO_FATAL_FAILURE(UnloadAndExpectQuiet(8.0));
  EXPECT_EQ(log.Count(Log::Level::Error), 0);
}

}  // namespace
