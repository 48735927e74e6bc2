// The marble pit played through the level framework with its bot and the pointer: both results, the
// tie that wins, the swipe's power, a marble ending its throw in the pit, the mended double count of
// a marble rolling back into the pit, a stale press, and a teardown mid-play.
#include <gtest/gtest.h>

#include <string>

#include "Levels/MarblePit/MarblePitScene.h"
#include "Levels/MarblePit/PitMarbleGameManager.h"
#include "Levels/MarblePit/PitMarbleInputManager.h"
#include "Levels/MarblePit/PitMarbleThrow.h"
#include "Levels/MarblePit/PitMarbleUIManager.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"
#include "Platform/Random/Random.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Time/Time.h"
#include "Tests/Levels/LevelTest.h"
#include "Tools/Autoplay/MarblePitBot.h"

using namespace Vorn::Game::Levels::MarblePit;
using Platform::Player;
using Vorn::Autoplay::MarblePitBot;
using Vorn::Events::LevelEvents;
namespace Log = Platform::Log;
using Vorn::Game::Component::Sound::WhichSound;

namespace {

class MarblePitTest : public LevelTests::LevelTest {
 protected:
  MarblePitTest() : LevelTest(kMarblePitSceneName, RegisterMarblePitScene, 11) {}

  void Load() {
    ASSERT_NO_FATAL_FAILURE(LoadLevel());
    ASSERT_TRUE(FindParts(manager, input, ui));
  }

  Platform::SceneObject* Pit() const { return FindTagged(PitMarbleThrow::kPitTag); }

  // A swipe of `pixels` up (down when negative) from the middle of the screen.
  static void Swipe(float pixels) {
    Platform::Pointer::Press({540, 800});
    Platform::Pointer::MoveTo({540, 800 + pixels});
    Platform::Pointer::Release();
  }

  PitMarbleGameManager* manager = nullptr;
  PitMarbleInputManager* input = nullptr;
  PitMarbleUIManager* ui = nullptr;
};

TEST_F(MarblePitTest, LandingAllThreeTiesTheOpponentAndWins) {
  Load();
  Log::Capture log;
  MarblePitBot bot(true);

  ASSERT_TRUE(harness->RunUntilEnd(30, [&] { bot.FrameStep(); }));
  harness->RunFor(2.0, [&] { bot.FrameStep(); });

  ASSERT_EQ(harness->EndCount(), 1);
  EXPECT_EQ(harness->End()->result, LevelEvents::GameResult::Success);
  EXPECT_FLOAT_EQ(harness->End()->showDelay, 2.0f);
  EXPECT_EQ(manager->playerScore, 3);
  EXPECT_EQ(manager->enemyScore, 3);
  EXPECT_EQ(manager->playerThrowCount, 3);
  EXPECT_EQ(manager->enemyThrowCount, 3);
  EXPECT_EQ(bot.Swipes(), 3);
  EXPECT_EQ(CountSound(WhichSound::BasketShoot), 3);
  EXPECT_EQ(CountSound(WhichSound::InLevelSuccess), 3);
  EXPECT_TRUE(manager->confetti->activeSelf());
  for (const auto& icon : ui->playerHealth) EXPECT_FALSE(icon->activeSelf());
  for (const auto& icon : ui->enemyHealth) EXPECT_FALSE(icon->activeSelf());
  EXPECT_EQ(log.Count(Log::Level::Error), 0);
}

TEST_F(MarblePitTest, ThrowingShortLosesAndTheConfettiStillShows) {
  Load();
  MarblePitBot bot(false);

  ASSERT_TRUE(harness->RunUntilEnd(30, [&] { bot.FrameStep(); }));
  harness->RunFor(2.0);

  ASSERT_EQ(harness->EndCount(), 1);
  EXPECT_EQ(harness->End()->result, LevelEvents::GameResult::Fail);
  EXPECT_FLOAT_EQ(harness->End()->showDelay, 2.0f);
  EXPECT_EQ(manager->playerScore, 0);
  EXPECT_EQ(manager->enemyScore, 3);
  EXPECT_FLOAT_EQ(input->throwPower, 3.0f) << "a downward swipe throws at the lowest power";
  EXPECT_TRUE(manager->confetti->activeSelf());
}

TEST_F(MarblePitTest, NobodyInThePitIsATieAndWinsOneSecondAfterTheSixthThrow) {
  Load();
  Pit()->transform()->SetPosition({0, -50, 0});  // out of everyone's reach
  MarblePitBot bot(true);

  double sixthEnded = -1;
  ASSERT_TRUE(harness->RunUntilEnd(30, [&] {
    bot.FrameStep();
    if (sixthEnded < 0 && manager->playerThrowCount == 3) sixthEnded = Platform::Time::time();
  }));
  ASSERT_GE(sixthEnded, 0);
  EXPECT_NEAR(Platform::Time::time() - sixthEnded, 1.0, 0.05);
  EXPECT_EQ(harness->End()->result, LevelEvents::GameResult::Success);
  EXPECT_EQ(manager->playerScore + manager->enemyScore, 0);
}

TEST_F(MarblePitTest, TheSwipeSetsThePowerAndTheMarbleSlidesAlongZ) {
  Load();
  ASSERT_TRUE(Player::RunUntil([&] { return input->CanThrow(); }, 5.0));
  EXPECT_EQ(manager->enemyThrowCount, 1);
  EXPECT_TRUE(ui->playerTurn->activeSelf());
  EXPECT_TRUE(ui->tutorial->activeSelf());
  PitMarbleThrow* marble = manager->playerMarbles[0].get();
  EXPECT_TRUE(marble->sceneObject()->activeSelf());

  Swipe(600);
  Player::RunFor(0.1);
  EXPECT_FLOAT_EQ(input->fixedRawPower, 40);
  EXPECT_FLOAT_EQ(input->rawPower, 440);
  EXPECT_NEAR(input->throwPower, 8.8f, 1e-5f);
  EXPECT_FALSE(input->CanThrow());
  EXPECT_FALSE(ui->playerHealth[0]->activeSelf());
  EXPECT_TRUE(ui->playerHealth[1]->activeSelf());

  // Too far for the pit: the flight runs to its end and stands at about 2.4 x power.
  ASSERT_TRUE(Player::RunUntil([&] { return marble->throwEnded; }, 2.0));
  // Summed in steps of 0.04, t passes 2.45 twice before reaching 2.5 (2.46, then 2.4999986): the
  // throw still ends once.
  Player::RunFor(0.1);
  EXPECT_GE(marble->lerpValue, PitMarbleThrow::kLimit);
  const glm::vec3 at = marble->transform()->position();
  EXPECT_FLOAT_EQ(at.x, 0);
  EXPECT_FLOAT_EQ(at.y, PitMarbleThrow::kGroundY);
  EXPECT_NEAR(at.z, 2.4f * 8.8f, 8.8f * 0.04f);
  EXPECT_EQ(manager->playerThrowCount, 1);
  EXPECT_EQ(manager->playerScore, 0);
  EXPECT_FALSE(manager->isPlayer) << "the opponent's turn follows";
  EXPECT_FALSE(ui->playerTurn->activeSelf());
}

TEST_F(MarblePitTest, AMarbleInThePitEndsItsThrowAtOnceAndCountsOnce) {
  Load();
  ASSERT_TRUE(Player::RunUntil([&] { return input->CanThrow(); }, 5.0));
  ASSERT_EQ(manager->enemyScore, 1);
  PitMarbleThrow* marble = manager->playerMarbles[0].get();
  MarblePitBot bot(true);
  bot.FrameStep();
  float lastFlightT = 0;
  ASSERT_TRUE(Player::RunUntil(
      [&] {
        if (!marble->throwEnded) lastFlightT = marble->lerpValue;
        return marble->throwEnded;
      },
      2.0));
  EXPECT_LT(lastFlightT, PitMarbleThrow::kEndAt) << "ended by the pit before the flight's own end";
  EXPECT_FLOAT_EQ(marble->lerpValue, PitMarbleThrow::kPitLerpValue);
  EXPECT_FALSE(marble->rb->isKinematic());
  EXPECT_TRUE(marble->rb->useGravity());
  EXPECT_EQ(manager->playerScore, 1);
  EXPECT_EQ(manager->playerThrowCount, 1);
  EXPECT_FALSE(manager->isPlayer);

  // The marble rolls out of the pit and back in: no second turn switch, no second point.
  const glm::vec3 inPit = marble->transform()->position();
  marble->rb->SetIsKinematic(true);
  marble->transform()->SetPosition({-6, 3, 2});
  Player::RunFor(0.1);
  marble->transform()->SetPosition(inPit);
  Player::RunFor(0.1);
  EXPECT_EQ(manager->playerScore, 1);
  EXPECT_EQ(manager->playerThrowCount, 1);
  EXPECT_FALSE(manager->isPlayer);
}

TEST_F(MarblePitTest, APressMadeBeforeTheTurnDoesNotThrowOnRelease) {
  Load();
  ASSERT_FALSE(input->CanThrow());
  Platform::Pointer::Press({540, 200});  // during the opponent's throw
  ASSERT_TRUE(Player::RunUntil([&] { return input->CanThrow(); }, 5.0));
  Platform::Pointer::MoveTo({540, 1700});
  Platform::Pointer::Release();
  Player::RunFor(0.1);
  EXPECT_TRUE(input->CanThrow());
  EXPECT_EQ(CountSound(WhichSound::BasketShoot), 0);

  Swipe(250);  // the next whole swipe throws
  Player::RunFor(0.1);
  EXPECT_FALSE(input->CanThrow());
  EXPECT_NEAR(input->throwPower, 5.0f, 1e-5f);
}

TEST_F(MarblePitTest, UnloadingMidPlayLeavesNothingBehind) {
  Load();
  ASSERT_TRUE(Player::RunUntil([&] { return input->CanThrow(); }, 5.0));
  Swipe(-100);
  // The next opponent marble is in hand with its throw waits pending.
  ASSERT_TRUE(Player::RunUntil([&] { return manager->playerThrowCount == 1; }, 3.0));
  Player::RunFor(0.3);

  Log::Capture log;
  ASSERT_NO_FATAL_FAILURE(UnloadAndExpectQuiet(5.0));
  EXPECT_EQ(log.Count(Log::Level::Error), 0);
}

}  // namespace
