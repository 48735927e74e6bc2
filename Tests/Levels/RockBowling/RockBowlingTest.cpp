// The rock bowling played through the level framework with its bot and the pointer: both results,
// the third target ending the play with rocks left, a target counting once, the swipe's side and
// power, a stale press, and a teardown mid-play.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Levels/RockBowling/RockBowlingGameManager.h"
#include "Levels/RockBowling/RockBowlingInputManager.h"
#include "Levels/RockBowling/RockBowlingScene.h"
#include "Levels/RockBowling/RockBowlingTarget.h"
#include "Levels/RockBowling/RockBowlingThrow.h"
#include "Levels/RockBowling/RockBowlingUIManager.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"
#include "Platform/Random/Random.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Time/Time.h"
#include "Tests/Levels/LevelTest.h"
#include "Tools/Autoplay/RockBowlingBot.h"

using namespace Vorn::Game::Levels::RockBowling;
using Platform::Player;
using Vorn::Autoplay::RockBowlingBot;
using Vorn::Events::LevelEvents;
namespace Log = Platform::Log;
using Vorn::Game::Component::Sound::WhichSound;

namespace {

// Plays the level by bot or by scripted swipes and reads the result from the harness and the
// level's own objects. Loading ends only once the first rock can be thrown, since every scenario
// starts with a throw. After that the order is swipe, a few frames for the game to take it in,
// then a wait on the rock or on the next chance to throw. The managers, targets and rocks belong
// to the scene, so the pointers kept here are good only while it is loaded.
class RockBowlingTest : public LevelTests::LevelTest {
 protected:
  RockBowlingTest() : LevelTest(kRockBowlingSceneName, RegisterRockBowlingScene, 3) {}

  void Load() {
    ASSERT_NO_FATAL_FAILURE(LoadLevel());
    ASSERT_TRUE(FindParts(manager, input, ui));
    targets = FindAll<RockBowlingTarget>();
    ASSERT_EQ(targets.size(), 3u);
    ASSERT_TRUE(Player::RunUntil([&] { return input->CanThrow(); }, 1.0));
  }

  // All three pointer events are issued without a frame between them, so callers must run some
  // frames before reading the throw.
  static void Swipe(glm::vec2 pixels) {
    Platform::Pointer::Press({540, 800});
    Platform::Pointer::MoveTo(glm::vec2(540, 800) + pixels);
    Platform::Pointer::Release();
  }

  RockBowlingGameManager* manager = nullptr;
  RockBowlingInputManager* input = nullptr;
  RockBowlingUIManager* ui = nullptr;
  std::vector<RockBowlingTarget*> targets;
};

TEST_F(RockBowlingTest, TheThirdTargetDownWinsAtOnceWithRocksLeft) {
  Load();
  Log::Capture log;
  RockBowlingBot bot(true);

  // Negative means not finished yet; the first frame that sees the flag fixes the time, and later
  // frames leave it alone.
  double finishedAt = -1;
  ASSERT_TRUE(harness->RunUntilEnd(20, [&] {
    bot.FrameStep();
    if (finishedAt < 0 && manager->gameFinished) finishedAt = Platform::Time::time();
  }));
  // The harness stops at the end message, so the clock now shows how long after the finish it
  // came: 1 s, give or take a few frames.
  EXPECT_NEAR(Platform::Time::time() - finishedAt, 1.0, 0.05);
  // Copied before the extra 3 s, in which the bot keeps trying to throw, so the two counts can be
  // compared.
  const int thrown = input->ThrowCounter();
  harness->RunFor(3.0, [&] { bot.FrameStep(); });

  ASSERT_EQ(harness->EndCount(), 1);
  EXPECT_EQ(harness->End()->result, LevelEvents::GameResult::Success);
  EXPECT_FLOAT_EQ(harness->End()->showDelay, 2.0f);
  EXPECT_EQ(manager->score, 3);
  EXPECT_EQ(thrown, 3) << "one rock a target";
  EXPECT_EQ(input->ThrowCounter(), 3) << "no throw once the play is over";
  EXPECT_EQ(CountSound(WhichSound::HitMen), 3);
  EXPECT_EQ(CountSound(WhichSound::ThrowBall), 3);
  for (RockBowlingTarget* t : targets) {
    EXPECT_TRUE(t->IsHitted);
    // The freeze on a target is lifted when it is hit, so that it can fall.
    EXPECT_EQ(t->rb->constraints(), Platform::RigidbodyConstraints::None);
  }
  EXPECT_TRUE(manager->confetti->activeSelf());
  EXPECT_FALSE(ui->tutorial->activeSelf());
  // Three throws have used up the icons up to index 2; index 3 stands for a rock still in hand.
  EXPECT_FALSE(ui->health[2]->activeSelf());
  EXPECT_TRUE(ui->health[3]->activeSelf());
  EXPECT_EQ(log.Count(Log::Level::Error), 0);
}

TEST_F(RockBowlingTest, FiveShortRocksLose) {
  Load();
  RockBowlingBot bot(false);

  ASSERT_TRUE(harness->RunUntilEnd(20, [&] { bot.FrameStep(); }));
  harness->RunFor(1.0);
  ASSERT_EQ(harness->EndCount(), 1);
  EXPECT_EQ(harness->End()->result, LevelEvents::GameResult::Fail);
  EXPECT_FLOAT_EQ(harness->End()->showDelay, 2.0f);
  EXPECT_EQ(bot.Swipes(), 5);
  EXPECT_EQ(manager->score, 0);
  EXPECT_FALSE(manager->confetti->activeSelf());
  // Five throws 1.9 s apart, the end check 2.1 s after the last, the result 1 s later.
  EXPECT_GT(Platform::Time::time(), 4 * 1.9 + 2.1 + 1.0);
}

TEST_F(RockBowlingTest, TheSwipeSetsSideAndPowerAndARockHitsATargetOnce) {
  Load();
  RockBowlingThrow* rock = input->rocks[0].get();
  // Straight at the middle target (0, 14): power 14 / 2.2 from 318 px; and past 400 px the excess is cut.
  Swipe({0, 700});
  Player::RunFor(0.1);
  // The swipe is 300 px past 400, and that excess counts for only 60: 400 + 60 = 460, and 460 / 50
  // gives the power of 9.2.
  EXPECT_FLOAT_EQ(input->fixedRawPowerZ, 60);
  EXPECT_FLOAT_EQ(input->rawPower.z, 460);
  EXPECT_NEAR(input->throwPower.z, 9.2f, 1e-5f);
  EXPECT_FLOAT_EQ(input->throwPower.x, 0);
  EXPECT_EQ(rock->transform()->parent(), rock->newParent.get());
  ASSERT_TRUE(Player::RunUntil([&] { return rock->throwEnded; }, 2.0));
  EXPECT_TRUE(targets[1]->IsHitted) << "the middle target stands in a power-9.2 rock's way";
  EXPECT_EQ(manager->score, 1);

  // The next rock touches the same fallen target: its flight stops, nothing more counts.
  ASSERT_TRUE(Player::RunUntil([&] { return input->CanThrow(); }, 2.5));
  EXPECT_TRUE(input->rocks[1]->sceneObject()->activeSelf());
  // Puts the fallen target back in the lane and freezes it there, so the second rock is sure to
  // meet a target that already counts as hit.
  targets[1]->rb->SetConstraints(Platform::RigidbodyConstraints::FreezeAll);
  targets[1]->transform()->SetPosition({0, 0.8f, 14});
  RockBowlingThrow* second = input->rocks[1].get();
  // 318 / 50 is 6.36, the power that carries a rock to the target's distance of 14.
  Swipe({0, 318});
  Player::RunFor(0.1);
  // Comes 0.1 s after the last throw, while no rock is ready, so it must not add to the counter.
  Swipe({0, 318});
  Player::RunFor(0.1);
  EXPECT_EQ(input->ThrowCounter(), 2) << "no throw while the next rock is on its way";
  ASSERT_TRUE(Player::RunUntil([&] { return second->throwEnded; }, 2.0));
  EXPECT_LT(second->lerpValue, RockBowlingThrow::kEndAt) << "stopped by the target, not by its flight's end";
  EXPECT_EQ(manager->score, 1);
  EXPECT_EQ(CountSound(WhichSound::HitMen), 1);

  // A wide rock: the side clamps at -6 and the gutter frees it.
  ASSERT_TRUE(Player::RunUntil([&] { return input->CanThrow(); }, 2.5));
  RockBowlingThrow* third = input->rocks[2].get();
  Swipe({-900, 318});
  Player::RunFor(0.1);
  EXPECT_FLOAT_EQ(input->throwPower.x, -6);
  // A thrown rock is kinematic while its flight is scripted; losing that flag shows that physics
  // has taken it over.
  ASSERT_TRUE(Player::RunUntil([&] { return !third->rb->isKinematic(); }, 2.0));
  EXPECT_TRUE(third->rb->useGravity());
  EXPECT_EQ(manager->score, 1);
}

TEST_F(RockBowlingTest, APressMadeBeforeTheRockIsReadyDoesNotThrowOnRelease) {
  Load();
  // Even a backward swipe uses up a rock, which is a quick way to start the wait for the next one.
  Swipe({0, -100});
  Player::RunFor(0.1);
  ASSERT_FALSE(input->CanThrow());
  Platform::Pointer::Press({540, 100});
  // The pointer stays down while the next rock becomes ready, so the release below ends a press
  // that began too early.
  ASSERT_TRUE(Player::RunUntil([&] { return input->CanThrow(); }, 2.5));
  Platform::Pointer::MoveTo({540, 1800});
  Platform::Pointer::Release();
  Player::RunFor(0.1);
  EXPECT_EQ(input->ThrowCounter(), 1);
  // Still ready, so the ignored release did not use up the second rock either.
  EXPECT_TRUE(input->CanThrow());
}

TEST_F(RockBowlingTest, UnloadingMidPlayLeavesNothingBehind) {
  Load();
  RockBowlingBot bot(true);
  ASSERT_TRUE(Player::RunUntil([&] {
    bot.FrameStep();
    return input->ThrowCounter() == 2;
  }, 6.0));
  Player::RunFor(0.2);  // a rock in flight, the next rock's wait pending

  Log::Capture log;
  // Five seconds are well beyond the 1.9 s between throws, so the pending wait would have run out
  // if it had survived the unload.
  ASSERT_NO_FATAL_FAILURE(UnloadAndExpectQuiet(5.0));
  EXPECT_EQ(log.Count(Log::Level::Error), 0);
}

}  // namespace
