// The circle jump played through the level framework with its bot and the pointer: both results,
// the pause at the first danger, the rivals' allowance, and a teardown mid-play.
#include <gtest/gtest.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "Levels/CircleJump/BarSweep.h"
#include "Levels/CircleJump/CircleJumpSceneData.h"
#include "Levels/CircleJump/CircleJumpEnemy.h"
#include "Levels/CircleJump/CircleJumpGameManager.h"
#include "Levels/CircleJump/CircleJumpPlayer.h"
#include "Levels/CircleJump/CircleJumpRotater.h"
#include "Levels/CircleJump/CircleJumpScene.h"
#include "Levels/CircleJump/CircleUIManager.h"
#include "Levels/CircleJump/JumpPose.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"
#include "Platform/Random/Random.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Storage/Resources.h"
#include "Platform/Time/Time.h"
#include "Platform/UI/RectTransform.h"
#include "Tests/Levels/LevelTest.h"
#include "Tools/Autoplay/CircleJumpBot.h"

namespace {

using namespace Vorn::Game::Levels::ZQ::CircleJump;
using Platform::Player;
using Platform::SceneLoader;
using Vorn::Autoplay::CircleJumpBot;
using Vorn::Events::LevelEvents;
namespace Log = Platform::Log;

// Fixture for the circle jump scene. The three pointers stay null until Load has found the parts;
// they are plain observers of objects the scene holds, so no test may read them once the level is
// unloaded.
class CircleJumpTest : public LevelTests::LevelTest {
 protected:
  CircleJumpTest() : LevelTest(kCircleJumpSceneName, RegisterCircleJumpScene, 3) {}
  // A fatal assertion leaves just the function it stands in. The wrapper around LoadLevel is
  // therefore what stops Load from searching a scene that failed to load.
  void Load() {
    ASSERT_NO_FATAL_FAILURE(LoadLevel());
    ASSERT_TRUE(FindParts(manager, player, rotater));
    ASSERT_TRUE(manager->enemy1 && manager->enemy2);
  }

  CircleJumpGameManager* manager = nullptr;
  CircleJumpPlayer* player = nullptr;
  CircleJumpRotater* rotater = nullptr;
};

TEST_F(CircleJumpTest, JumpingEveryPassOutlastsBothRivals) {
  Load();
  Log::Capture log;
  CircleJumpBot bot(true);

  ASSERT_TRUE(harness->RunUntilEnd(30, [&] { bot.FrameStep(); }));
  // Two more seconds of play, with the bot still acting, give a second result time to appear
  // before the count is compared with one.
  harness->RunFor(2.0, [&] { bot.FrameStep(); });
  ASSERT_EQ(harness->EndCount(), 1);
  EXPECT_EQ(harness->End()->result, LevelEvents::GameResult::Success);
  EXPECT_FLOAT_EQ(harness->End()->showDelay, 2.0f);
  EXPECT_FALSE(player->IsDead());
  EXPECT_TRUE(manager->enemy1->IsDead());
  EXPECT_TRUE(manager->enemy2->IsDead());
  // A rival must have used its whole allowance before falling, so being dead alone is not enough:
  // the jumps made have to equal the jumps drawn.
  EXPECT_EQ(manager->enemy1->currentJump, manager->enemy1->maxJump);
  EXPECT_EQ(manager->enemy2->currentJump, manager->enemy2->maxJump);
  EXPECT_FALSE(rotater->isRunning);
  EXPECT_EQ(rotater->currentSpeed, 0.0f);
  EXPECT_TRUE(log.Contains("Win"));
  EXPECT_EQ(log.Count(Log::Level::Error), 0);
  // The play passes through the tutorial pause, which sets the scale to zero, so the end has to
  // find it back at one.
  EXPECT_EQ(Platform::Time::timeScale(), 1.0f);
}

TEST_F(CircleJumpTest, AJumpShowsTheBodyOnItsArcAndAFallShowsItOnTheRagdoll) {
  Load();
  CircleJumpBot bot(true);
  const JumpPose* pose = player->sceneObject()->Get<JumpPose>();
  ASSERT_NE(pose, nullptr);
  EXPECT_TRUE(pose->standing->enabled());
  EXPECT_FALSE(pose->air->activeSelf());
  EXPECT_FALSE(pose->fallen->enabled());

  float top = 0;
  // The condition doubles as the frame hook: it steps the bot, records the height while the air
  // body is shown, and ends the wait in the frame the arc passes 0.9. The checks that follow thus
  // look at the player in mid-jump.
  ASSERT_TRUE(Player::RunUntil([&] {
    bot.FrameStep();
    if (pose->air->activeSelf()) top = std::max(top, pose->air->transform()->localPosition().y);
    return top > 0.9f;
  }, 30));
  EXPECT_FALSE(pose->standing->enabled());
  EXPECT_FALSE(player->mainCollider->enabled());

  ASSERT_TRUE(harness->RunUntilEnd(30, [&] { bot.FrameStep(); }));
  // The win needs both rivals down, so both poses can be read as soon as the end has arrived.
  for (const CircleJumpEnemy* rival : {manager->enemy1.get(), manager->enemy2.get()}) {
    const JumpPose* fallen = rival->sceneObject()->Get<JumpPose>();
    ASSERT_NE(fallen, nullptr);
    EXPECT_TRUE(fallen->fallen->enabled());
    EXPECT_TRUE(fallen->fallenShape->enabled());
    EXPECT_FALSE(fallen->standing->enabled());
    EXPECT_FALSE(fallen->air->activeSelf());
  }
}

TEST_F(CircleJumpTest, StoppingAfterThePauseLosesAtTheNextPass) {
  Load();
  CircleJumpBot bot(false);

  ASSERT_TRUE(harness->RunUntilEnd(30, [&] { bot.FrameStep(); }));
  harness->RunFor(2.0, [&] { bot.FrameStep(); });
  ASSERT_EQ(harness->EndCount(), 1);
  EXPECT_EQ(harness->End()->result, LevelEvents::GameResult::Fail);
  EXPECT_FLOAT_EQ(harness->End()->showDelay, 2.0f);
  EXPECT_TRUE(player->IsDead());
  // The tutorial flag tells this loss from one at the first danger: the player got through the
  // pause with a jump and was caught later.
  EXPECT_TRUE(player->completeTutorial);
  EXPECT_FALSE(rotater->isRunning);
  EXPECT_EQ(rotater->currentSpeed, 0.0f);
  EXPECT_TRUE(player->allRbs[0]->isKinematic() == false);
}

// Four seeds with a winning and a losing bot make eight plays. The rivals' allowances are drawn at
// random, so one lucky draw cannot carry the test.
TEST_F(CircleJumpTest, TheBotsReachTheirResultWhateverTheRivalsAllowances) {
  for (uint32_t seed : {1u, 2u, 7u, 19u}) {
    for (bool win : {true, false}) {
      SCOPED_TRACE(std::to_string(seed) + (win ? " win" : " lose"));
      // The test framework calls SetUp and TearDown once per test, not once per loop pass. Doing
      // it by hand gives each play a fresh harness; the first call undoes the framework's own
      // SetUp, and its final TearDown matches the last SetUp made here.
      TearDown();
      SetUp();
      // Seeding comes before Load so that numbers drawn while the level is built or started
      // already follow this seed.
      Platform::Random::Seed(seed);
      Load();
      CircleJumpBot bot(win);
      ASSERT_TRUE(harness->RunUntilEnd(30, [&] { bot.FrameStep(); }));
      harness->RunFor(1.0, [&] { bot.FrameStep(); });
      ASSERT_EQ(harness->EndCount(), 1);
      EXPECT_EQ(harness->End()->result, win ? LevelEvents::GameResult::Success : LevelEvents::GameResult::Fail);
      EXPECT_EQ(Platform::Time::timeScale(), 1.0f);
    }
  }
}

TEST_F(CircleJumpTest, TheFirstDangerPausesTheGameUntilThePlayerHolds) {
  Load();
  auto* ui = Find<CircleUIManager>();
  auto* bar = Find<BarSweep>();
  Player::RunFor(1.0);
  EXPECT_EQ(bar->Angle(), 0.0f) << "the bar moved before the start button";

  // A hold before the first danger does not jump.
  Platform::Pointer::Tap(Platform::UI::ScreenCenterOf(ui->taptoStart.get()));
  Player::RunFor(0.1);
  EXPECT_FALSE(ui->taptoStart->sceneObject()->activeSelf());
  Platform::Pointer::Press({540, 300});
  Player::RunFor(0.2);
  // The pointer is still down at this check, so it is the missing danger and not a missing press
  // that keeps the player on the ground.
  EXPECT_FALSE(player->IsJump());
  Platform::Pointer::Release();

  ASSERT_TRUE(Player::RunUntil([&] { return Platform::Time::timeScale() == 0; }, 3.0));
  EXPECT_TRUE(player->isReady);
  EXPECT_TRUE(ui->tapToJump->activeSelf());
  const float paused = bar->Angle();
  // The player loop keeps stepping while the time scale is zero. An angle that is exactly the same
  // after two such seconds shows that the bar follows scaled time.
  Player::RunFor(2.0);
  EXPECT_EQ(bar->Angle(), paused) << "the bar swept during the pause";
  EXPECT_FALSE(player->IsDead());

  // The press that ends the pause is also the first jump: within 0.1 s time runs again, the hint
  // is gone and the player is in the air with the main collider off.
  Platform::Pointer::Press({540, 300});
  Player::RunFor(0.1);
  EXPECT_EQ(Platform::Time::timeScale(), 1.0f);
  EXPECT_TRUE(player->completeTutorial);
  EXPECT_TRUE(player->IsJump());
  EXPECT_FALSE(ui->tapToJump->activeSelf());
  EXPECT_FALSE(player->mainCollider->enabled());
  Platform::Pointer::Release();
  // Danger checks that found the player before the pause must not pause the game again.
  for (int i = 0; i < 60; ++i) {
    // The scale is read after every single step, because a pause that came and went between two
    // distant checks would be missed.
    Player::Step();
    ASSERT_EQ(Platform::Time::timeScale(), 1.0f) << "paused again after the tutorial";
  }
}

// Adds loading from changed data to the circle jump fixture, for rules that the shipped values
// would not bring out.
class CircleJumpRivalTest : public CircleJumpTest {
 protected:
  template <class Change>
  void LoadVariant(Change change) {
    // Starting from the shipped data means that a variant differs from the real level just in what
    // the change touches.
    auto data = LoadCircleJumpSceneData();
    ASSERT_TRUE(data);
    change(*data);
    // The builder keeps its own copy of the data, since the registered function outlives this call
    // and the local it was made from.
    const CircleJumpSceneData variant = *data;
    // Building straight from the struct does not pass through ParseCircleJumpSceneData, so a
    // variant may hold values which that function refuses.
    SceneLoader::Register("CircleJumpVariant", [variant](Platform::Scene& s) { BuildCircleJumpScene(s, variant); });
    ASSERT_NO_FATAL_FAILURE(LoadLevel("CircleJumpVariant"));
    ASSERT_TRUE(FindParts(manager, player, rotater));
  }
};

TEST_F(CircleJumpRivalTest, ARivalAllowedOneJumpJumpsOnceAndFallsAtTheNextPass) {
  // The upper bound is exclusive: {1, 2} can yield nothing but 1, while the shipped {1, 3} yields
  // 1 or 2.
  LoadVariant([](CircleJumpSceneData& d) { d.maxJumpInterval = {1, 2}; });
  CircleJumpBot bot(true);
  ASSERT_TRUE(harness->RunUntilEnd(30, [&] { bot.FrameStep(); }));
  EXPECT_EQ(harness->End()->result, LevelEvents::GameResult::Success);
  for (CircleJumpEnemy* rival : {manager->enemy1.get(), manager->enemy2.get()}) {
    EXPECT_EQ(rival->maxJump, 1);
    EXPECT_EQ(rival->currentJump, 1);
    EXPECT_TRUE(rival->IsDead());
    EXPECT_FALSE(rival->allRbs[0]->isKinematic());
    EXPECT_TRUE(rival->lowRagdollColliders[0]->enabled());
  }
}

TEST_F(CircleJumpRivalTest, ARivalOutsideTheDangerPointsNeverJumpsAndFallsAtTheFirstPass) {
  // The data stays as it is; this case moves the rival after loading instead.
  LoadVariant([](CircleJumpSceneData&) {});
  // Rival 1 steps in towards the centre, out of reach of the danger points on the circle, but still
  // in the bar's way.
  CircleJumpEnemy* rival = manager->enemy1.get();
  const glm::vec3 onCircle = rival->transform()->position();
  // Halving the position moves the rival halfway to the origin, for example from (4, 0, 2) to (2,
  // 0, 1). This works as a step inwards because the circle's centre lies at the origin.
  rival->transform()->SetPosition(onCircle * 0.5f);
  auto* bar = Find<BarSweep>();
  CircleJumpBot bot(true);
  // The wait ends in the frame of the death, so the angle read afterwards is still the one at
  // which the bar met the rival.
  ASSERT_TRUE(Player::RunUntil(
      [&] {
        bot.FrameStep();
        return rival->IsDead();
      },
      5.0));
  EXPECT_EQ(rival->currentJump, 0);
  EXPECT_LT(bar->Angle(), 40.0f) << "it did not fall at the bar's first pass";
  // The bot plays on because one fallen rival is no win; the other still has to use up its jumps.
  ASSERT_TRUE(harness->RunUntilEnd(20, [&] { bot.FrameStep(); }));
  EXPECT_EQ(rival->currentJump, 0);
  EXPECT_EQ(harness->End()->result, LevelEvents::GameResult::Success);
}

TEST_F(CircleJumpTest, UnloadingDuringThePauseRestartsTimeAndLeavesNothingRunning) {
  Load();
  Log::Capture log;
  auto* ui = Find<CircleUIManager>();
  Platform::Pointer::Tap(Platform::UI::ScreenCenterOf(ui->taptoStart.get()));
  ASSERT_TRUE(Player::RunUntil([&] { return Platform::Time::timeScale() == 0; }, 3.0));
  ASSERT_TRUE(harness->Unload());
  // The count is taken after the unload, so whatever the unload itself published is not held
  // against the level.
  const size_t afterUnload = harness->Records().size();
  EXPECT_EQ(Platform::Time::timeScale(), 1.0f) << "the game stayed paused after the level";
  Player::RunFor(5.0);
  EXPECT_EQ(harness->EndCount(), 0);
  EXPECT_EQ(harness->Records().size(), afterUnload);
  EXPECT_EQ(log.Count(Log::Level::Error), 0);
}

TEST_F(CircleJumpTest, AFallAfterTheWinAddsNoSecondResult) {
  Load();
  CircleJumpBot bot(true);
  ASSERT_TRUE(harness->RunUntilEnd(30, [&] { bot.FrameStep(); }));
  // The bar is still touching whoever it touched last; a contact with the player now loses nothing.
  player->Die();
  // Another second after the forced death gives a late Fail the chance to be published; the count
  // has to stay at one and the result at Success.
  harness->RunFor(1.0);
  ASSERT_EQ(harness->EndCount(), 1);
  EXPECT_EQ(harness->End()->result, LevelEvents::GameResult::Success);
}

TEST_F(CircleJumpTest, HoldingAfterTheWinJumpsNoMore) {
  Load();
  CircleJumpBot bot(true);
  ASSERT_TRUE(harness->RunUntilEnd(30, [&] { bot.FrameStep(); }));
  ASSERT_EQ(harness->End()->result, LevelEvents::GameResult::Success);
  // The win can come while the player is still in the air. This lets that jump finish first, so
  // that it is not taken for a new one.
  Player::RunUntil([&] { return !player->IsJump(); }, 2.0);
  const size_t before = harness->Records().size();
  Platform::Pointer::Press({540, 960});
  Player::RunFor(2.0);
  Platform::Pointer::Release();
  EXPECT_FALSE(player->IsJump());
  // The check above sees just the final state, and a jump begun and landed within the two seconds
  // would slip past it. Its sound would still be among the records added since the win.
  for (size_t i = before; i < harness->Records().size(); ++i) {
    const auto& r = harness->Records()[i];
    EXPECT_FALSE(r.key == "sound_events.play" && r.description == "22") << "a jump after the win";
  }
}

TEST_F(CircleJumpRivalTest, AKnockDownBeforeThePauseLeavesTimeRunning) {
  // Values the data check refuses, built straight into the scene: the bar reaches the player within
  // the 0.1 s between the first warning and the pause.
  LoadVariant([](CircleJumpSceneData& d) {
    d.dangerAhead = 2;
    // Initial and top speed are set to the same value, so there is no slower opening phase that
    // would give the pause time to come first.
    d.initialSpeed = d.maxSpeed = 40;
  });
  auto* ui = Find<CircleUIManager>();
  Platform::Pointer::Tap(Platform::UI::ScreenCenterOf(ui->taptoStart.get()));
  ASSERT_TRUE(harness->RunUntilEnd(10));
  EXPECT_EQ(harness->End()->result, LevelEvents::GameResult::Fail);
  for (int i = 0; i < 30; ++i) {
    // A pause already on its way when the player fell would take effect after the end, so the
    // steps that follow are watched one by one.
    Player::Step();
    ASSERT_EQ(Platform::Time::timeScale(), 1.0f) << "paused after the end";
  }
}

TEST(CircleJumpDataTest, TheShippedDataParsesAndFaultsAreNamed) {
  const auto text = Platform::Resources::LoadText(kCircleJumpDataPath);
  ASSERT_TRUE(text);
  std::string error;
  const auto data = ParseCircleJumpSceneData(*text, error);
  ASSERT_TRUE(data) << error;
  // The range is half open, so the shipped allowance is one or two jumps.
  EXPECT_EQ(data->maxJumpInterval, glm::ivec2(1, 3));

  struct Case {
    const char* key;
    nlohmann::json value;
  };
  // The faults cover an empty range ({2, 2} has no number from 2 up to but not including 2),
  // fractions where whole numbers are needed, a zero radius, a colour component above 1 and a bar
  // without height.
  const Case cases[] = {{"maxJumpInterval", {2, 2}}, {"maxJumpInterval", {1.5, 3}}, {"dangerRadius", 0},
                        {"dangerChecksPerTurn", 2.5}, {"normalColor", {1, 1, 2, 1}}, {"barSize", {1, 0, 1}},
                        // A bar that could knock the player down before the first pause comes.
                        {"dangerAhead", 2}, {"maxSpeed", 60}, {"initialSpeed", 25}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // The shipped text is parsed anew for each case, so faults do not pile up and the error can
    // only be about the key changed here.
    nlohmann::json j = nlohmann::json::parse(*text);
    j[c.key] = c.value;
    EXPECT_FALSE(ParseCircleJumpSceneData(j.dump(), error));
    EXPECT_NE(error.find(c.key), std::string::npos) << error;
  }
}

}  // namespace
