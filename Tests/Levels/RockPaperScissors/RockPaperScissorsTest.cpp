// Rock-paper-scissors played through the level framework with its bot and the on-screen buttons: both
// results and the hearts behind them, ties, a choice during a bout, the opponent's draw, and a
// teardown mid-bout.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "Levels/RockPaperScissors/HandController.h"
#include "Levels/RockPaperScissors/RPSGameManager.h"
#include "Levels/RockPaperScissors/RPSHandState.h"
#include "Levels/RockPaperScissors/RPSUIManager.h"
#include "Levels/RockPaperScissors/RockPaperScissorsScene.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"
#include "Platform/Random/Random.h"
#include "Platform/UI/RectTransform.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Context/VornContext.h"
#include "Tests/Levels/LevelTest.h"
#include "Tools/Autoplay/RockPaperScissorsBot.h"

using namespace Vorn::Game::Levels::RockPaper;
using Platform::Player;
using Vorn::Autoplay::RockPaperScissorsBot;
using Vorn::Events::LevelEvents;
using Vorn::Events::VornBus;
namespace Log = Platform::Log;
using Vorn::Game::Component::Sound::WhichSound;

namespace {

// A heart counts as broken only when its first child is off and both its second and third are on.
// A heart switched halfway is not counted, so it shows up as a mismatch against 3 minus the side's
// health.
int BrokenHearts(const std::vector<Platform::Ref<Platform::SceneObject>>& hearts) {
  int broken = 0;
  for (const auto& heart : hearts) {
    Platform::Transform* t = heart->transform();
    const bool isBroken = !t->GetChild(0)->sceneObject()->activeSelf() && t->GetChild(1)->sceneObject()->activeSelf() &&
                          t->GetChild(2)->sceneObject()->activeSelf();
    broken += isBroken;
  }
  return broken;
}

// Load fills the three raw pointers with parts of the loaded scene, so they are null before it and
// belong to that one play. After Restart, Load has to run again before they are used.
class RockPaperScissorsTest : public LevelTests::LevelTest {
 protected:
  RockPaperScissorsTest() : LevelTest(kRockPaperScissorsSceneName, RegisterRockPaperScissorsScene, 3) {}

  void Load() {
    // A fatal failure inside LoadLevel returns only from LoadLevel. The wrapper makes Load return
    // too, before FindParts searches a scene that did not load.
    ASSERT_NO_FATAL_FAILURE(LoadLevel());
    ASSERT_TRUE(FindParts(game, ui, hands));
  }

  // A new play from a fresh frame loop and bus, with the random source seeded.
  static void Restart(uint32_t seed) {
    Player::Reset();
    VornBus::ResetForTests();
    Vorn::Context::VornContext::ResetForTests();
    Platform::Random::Seed(seed);
  }

  void Press(Platform::UI::Button* button) {
    Platform::Pointer::Tap(Platform::UI::ScreenCenterOf(button));
    // These three frames, 0.05 s, count towards the bout's three seconds, so the waits in the
    // bodies below allow for them.
    Player::RunFor(3.0 / 60);
  }

  // The shape is read from the animator's integer, which is what the player sees: -1 rock, 0
  // paper, 1 scissors.
  int MyShape() const { return hands->handMeAnimator->GetInteger("RPS"); }
  int EnemyShape() const { return hands->handEnemyAnimator->GetInteger("RPS"); }

  RPSGameManager* game = nullptr;
  RPSUIManager* ui = nullptr;
  HandController* hands = nullptr;
};

// Each seed plays a whole match with the bot; the result follows the hearts, and both results occur.
TEST_F(RockPaperScissorsTest, AMatchEndsOnceWhenOneSideHasLostThreeHearts) {
  std::set<LevelEvents::GameResult> seen;
  for (uint32_t seed = 1; seed <= 12; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    Restart(seed);
    Load();
    Log::Capture log;
    RockPaperScissorsBot bot(seed % 2 == 0);
    ASSERT_TRUE(harness->RunUntilEnd(200, [&] { bot.FrameStep(); }));
    // The bot keeps stepping for five seconds after the end, so a second end message or a further
    // accepted choice would show in the counts below.
    harness->RunFor(5.0, [&] { bot.FrameStep(); });

    ASSERT_EQ(harness->EndCount(), 1);
    const bool won = harness->End()->result == LevelEvents::GameResult::Success;
    seen.insert(harness->End()->result);
    EXPECT_FLOAT_EQ(harness->End()->showDelay, 0.0f);
    // The loser is the side with no hearts left, and the winner must still hold at least one.
    EXPECT_EQ(won ? ui->HealthEnemy() : ui->HealthMe(), 0);
    EXPECT_GT(won ? ui->HealthMe() : ui->HealthEnemy(), 0);
    EXPECT_EQ(BrokenHearts(ui->enemyHealthList), 3 - ui->HealthEnemy());
    EXPECT_EQ(BrokenHearts(ui->meHealthList), 3 - ui->HealthMe());
    // Each heart the opponent loses plays the success sound once and each of the player's own
    // plays the fail sound once. A win with one heart lost gives 3 and 1; ties add to neither.
    EXPECT_EQ(CountSound(WhichSound::InLevelSuccess), 3 - ui->HealthEnemy());
    EXPECT_EQ(CountSound(WhichSound::InLevelFail), 3 - ui->HealthMe());
    EXPECT_EQ(game->SuccesParticle()->activeSelf(), won);
    EXPECT_FALSE(game->CanIPlay()) << "play stays locked after the end";
    // Every choice was a button click with its sound, and every bout slapped once.
    EXPECT_EQ(CountSound(WhichSound::Button), bot.Choices());
    EXPECT_EQ(CountSound(WhichSound::HitMen), bot.Choices());
    EXPECT_EQ(log.Count(Log::Level::Error), 0);
  }
  EXPECT_EQ(seen.size(), 2u) << "twelve matches never gave both results";
}

TEST_F(RockPaperScissorsTest, ABoutShowsBothShapesAndTheOutcomeThreeSecondsLater) {
  Load();
  Press(ui->paperButton.get());
  EXPECT_FALSE(game->CanIPlay());
  EXPECT_EQ(MyShape(), 0);
  const int enemy = EnemyShape();
  // Adding 2 turns the animator values -1, 0 and 1 into 1, 2 and 3, so the cast needs rock, paper
  // and scissors to hold those enum values in that order.
  const int outcome = RPSOutcome(RPSHandState::Paper, static_cast<RPSHandState>(enemy + 2));
  EXPECT_EQ(hands->handMeAnimator->GetInteger("Win"), outcome);
  // Both hands get the same outcome with opposite signs: 1 and -1 when the player wins, 0 for both
  // on a tie.
  EXPECT_EQ(hands->handEnemyAnimator->GetInteger("Win"), -outcome);

  // A choice during the bout does nothing.
  Player::RunFor(1.0);
  // Rock is pressed because it would set the shape to -1; a value still at paper's 0 shows that
  // the press was ignored.
  Press(ui->rockButton.get());
  EXPECT_EQ(MyShape(), 0);
  // The bout has now run 0.05 + 1.0 + 0.05 + 1.8 = 2.9 s, just short of the three seconds, so no
  // heart may have changed and the buttons are still shrunk.
  Player::RunFor(1.8);
  EXPECT_FALSE(game->CanIPlay());
  EXPECT_EQ(ui->HealthMe() + ui->HealthEnemy(), 6);
  EXPECT_NEAR(ui->buttonsParent->transform()->localScale().x, 0.0f, 1e-4f);

  Player::RunFor(0.2);  // past the three seconds
  EXPECT_TRUE(game->CanIPlay());
  // At most one side loses a heart in a bout; on a tie the outcome is 0 and both stay at 3.
  EXPECT_EQ(ui->HealthEnemy(), outcome > 0 ? 2 : 3);
  EXPECT_EQ(ui->HealthMe(), outcome < 0 ? 2 : 3);
  Player::RunFor(0.6);
  EXPECT_NEAR(ui->buttonsParent->transform()->localScale().x, 1.0f, 1e-4f);
}

TEST_F(RockPaperScissorsTest, ATieChangesNoHeartAndAllowsTheNextChoice) {
  // Plays first bouts until one is a tie.
  for (uint32_t seed = 1; seed <= 30; ++seed) {
    Restart(seed);
    Load();
    Press(ui->rockButton.get());
    // Equal animator values mean equal shapes. Any other bout is dropped and the next seed starts
    // afresh.
    if (EnemyShape() != MyShape()) continue;
    // With the press this makes 2.95 s, still inside the bout; the next 0.2 s carries it to 3.15
    // s.
    Player::RunFor(2.9);
    EXPECT_FALSE(game->CanIPlay());
    Player::RunFor(0.2);
    EXPECT_EQ(ui->HealthMe(), 3);
    EXPECT_EQ(ui->HealthEnemy(), 3);
    EXPECT_EQ(BrokenHearts(ui->meHealthList) + BrokenHearts(ui->enemyHealthList), 0);
    EXPECT_TRUE(game->CanIPlay());
    EXPECT_EQ(CountSound(WhichSound::InLevelSuccess) + CountSound(WhichSound::InLevelFail), 0);
    Press(ui->paperButton.get());
    // The shape was rock's -1, so a change to 0 can only come from the second choice.
    EXPECT_EQ(MyShape(), 0) << "the next choice is played";
    EXPECT_EQ(harness->EndCount(), 0);
    return;
  }
  FAIL() << "no first bout was a tie";
}

TEST(RockPaperScissorsRules, EveryPairingFollowsTheGamesRule) {
  using S = RPSHandState;
  struct Case {
    S me, enemy;
    int outcome;
  } cases[] = {{S::Rock, S::Scissors, 1},  {S::Scissors, S::Paper, 1}, {S::Paper, S::Rock, 1},
               {S::Scissors, S::Rock, -1}, {S::Paper, S::Scissors, -1}, {S::Rock, S::Paper, -1},
               {S::Rock, S::Rock, 0},      {S::Paper, S::Paper, 0},     {S::Scissors, S::Scissors, 0}};
  for (const Case& c : cases) EXPECT_EQ(RPSOutcome(c.me, c.enemy), c.outcome);
  EXPECT_EQ(RPSAnimValue(S::Rock), -1);
  EXPECT_EQ(RPSAnimValue(S::Paper), 0);
  EXPECT_EQ(RPSAnimValue(S::Scissors), 1);
}

TEST(RockPaperScissorsRules, TheOpponentNeverPlaysNone) {
  Platform::Random::Seed(11);
  std::set<RPSHandState> drawn;
  // The seed is fixed, so the 300 draws repeat from run to run. Comparing whole sets checks both
  // that None is left out and that the other three all turn up.
  for (int i = 0; i < 300; ++i) {
    drawn.insert(HandController::GetRandomEnemyHandStateValue<RPSHandState>(
        {RPSHandState::None, RPSHandState::Rock, RPSHandState::Paper, RPSHandState::Scissors}));
  }
  EXPECT_EQ(drawn, (std::set<RPSHandState>{RPSHandState::Rock, RPSHandState::Paper, RPSHandState::Scissors}));
}

TEST_F(RockPaperScissorsTest, UnloadingMidBoutLeavesNothingOfTheLevelBehind) {
  Load();
  Press(ui->scissorsButton.get());
  Player::RunFor(1.0);  // the outcome is pending, the buttons shrinking
  ASSERT_FALSE(game->CanIPlay());

  // The capture begins after loading, so the error count covers the teardown alone. About 1.95 s
  // of the bout is still to run here, less than the 5.0 passed on.
  Log::Capture log;
  ASSERT_NO_FATAL_FAILURE(UnloadAndExpectQuiet(5.0));
  EXPECT_FALSE(RPSUIManager::Exists());
  EXPECT_EQ(log.Count(Log::Level::Error), 0);
}

}  // namespace
