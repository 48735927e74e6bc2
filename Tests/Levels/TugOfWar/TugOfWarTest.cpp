// The tug of war played through the level framework with its bot and the pointer: both results and
// their ending, the bar's rules (first tap, cap, zone edges, drain), a second finish contact, and a
// teardown mid-play.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "Levels/TugOfWar/CamController.h"
#include "Levels/TugOfWar/GameManager.h"
#include "Levels/TugOfWar/ProgressBar.h"
#include "Levels/TugOfWar/PullPose.h"
#include "Levels/TugOfWar/TapController.h"
#include "Levels/TugOfWar/TriggerController.h"
#include "Levels/TugOfWar/TugOfWarScene.h"
#include "Levels/TugOfWar/UIManager.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Random/Random.h"
#include "Platform/Storage/Resources.h"
#include "Platform/Time/Time.h"
#include "Tests/Levels/LevelTest.h"
#include "Tools/Autoplay/TugOfWarBot.h"

using namespace Vorn::Game::Levels::TugOfWar;
using Platform::Player;
using Vorn::Autoplay::TugOfWarBot;
using Vorn::Events::LevelEvents;
namespace Log = Platform::Log;
using Vorn::Game::Component::Sound::WhichSound;

namespace {

constexpr double kFrame = 1.0 / 60;

class TugOfWarTest : public LevelTests::LevelTest {
 protected:
  TugOfWarTest() : LevelTest(kTugOfWarSceneName, RegisterTugOfWarScene, 7) {}

  void Load() {
    ASSERT_NO_FATAL_FAILURE(LoadLevel());
    ASSERT_TRUE(FindParts(manager, bar, tap));
    ASSERT_EQ(GameManager::instance(), manager);
  }

  TriggerController* Team(bool isUs) const {
    for (auto* t : FindAll<TriggerController>()) {
      if (t->isUs == isUs) return t;
    }
    return nullptr;
  }

  /// The poses of one team's members.
  std::vector<PullPose*> Poses(bool isUs) const {
    std::vector<PullPose*> poses;
    for (auto* pose : FindAll<PullPose>()) {
      if (pose->transform()->parent() == Team(isUs)->transform()) poses.push_back(pose);
    }
    return poses;
  }

  /// Every member of the team leans `degrees` (within `slack`) away from the rope: its head is further
  /// from the rope's middle than its feet.
  void ExpectLean(bool isUs, float degrees, float slack) const {
    const std::vector<PullPose*> poses = Poses(isUs);
    ASSERT_EQ(poses.size(), 4u);
    const float middle = (Team(true)->transform()->position().x + Team(false)->transform()->position().x) / 2;
    for (PullPose* pose : poses) {
      EXPECT_NEAR(pose->Lean(), degrees, slack) << pose->sceneObject()->name();
      const glm::vec3 up = pose->transform()->up();
      EXPECT_NEAR(std::abs(up.x), std::sin(glm::radians(pose->Lean())), 1e-3f);
      if (degrees > 0) {
        const float fromMiddle = pose->transform()->position().x - middle;
        EXPECT_GT(up.x * fromMiddle, 0.0f) << pose->sceneObject()->name() << " leans towards the rope";
      }
    }
  }

  /// Taps once and steps past the tap's two frames.
  static void TapOnce() {
    Platform::Pointer::Tap({540, 1000});
    Player::RunFor(3 * kFrame);
  }

  // Plays to the end with the bot; checks the one end message and the ending that leads to it.
  void PlayToEnd(bool win) {
    Load();
    TugOfWarBot bot(win);
    ASSERT_TRUE(Player::RunUntil(
        [&] {
          bot.FrameStep();
          return manager->GameOver();
        },
        40));
    const double overAt = Platform::Time::time();
    // The losing team neared the line inside the camera zone: the camera has turned to its end.
    auto* cam = Find<CamController>();
    const glm::vec3 view = cam->camPosList[win ? 1 : 2].CamPos;
    EXPECT_LT(glm::distance(cam->cam->transform()->position(), view), 0.05f);
    EXPECT_EQ(harness->EndCount(), 0);
    ASSERT_TRUE(harness->RunUntilEnd(3));
    // The blade falls (0.5 s), both tip over (0.6 s), and half a second later the level ends.
    EXPECT_NEAR(Platform::Time::time() - overAt, 1.6, 3 * kFrame);
    harness->RunFor(2.0, [&] { bot.FrameStep(); });
    // Back to the whole field once the blade has fallen.
    EXPECT_LT(glm::distance(cam->cam->transform()->position(), cam->camPosList[0].CamPos), 0.05f);
  }

  GameManager* manager = nullptr;
  ProgressBar* bar = nullptr;
  TapController* tap = nullptr;
};

TEST_F(TugOfWarTest, KeepingTheMarkerInTheZoneDragsTheOpponentsOverAndWins) {
  Log::Capture log;
  PlayToEnd(true);

  ASSERT_EQ(harness->EndCount(), 1);
  EXPECT_EQ(harness->End()->result, LevelEvents::GameResult::Success);
  EXPECT_FLOAT_EQ(harness->End()->showDelay, 0.0f);
  EXPECT_TRUE(manager->Win());
  EXPECT_TRUE(manager->SuccesParticle()->activeSelf());
  EXPECT_FALSE(UIManager::instance()->tapTap->activeSelf());
  EXPECT_EQ(CountSound(WhichSound::GlassFallSound), 1);
  // The losers tipped over and sank; the winners fell back.
  Platform::Transform* losers = Team(false)->transform();
  EXPECT_NEAR(losers->localEulerAngles().x, 90.0f, 0.5f);
  EXPECT_NEAR(losers->localPosition().y, -5.0f, 1e-3f);
  EXPECT_EQ(tap->usAnimators.front()->CurrentStateNow(0).IsName("WinnerFall"), true);
  EXPECT_EQ(Team(true)->transform()->localPosition().y, 0.0f);
  ExpectLean(true, 80, 0.01f);  // on their backs
  EXPECT_EQ(log.Count(Log::Level::Error), 0);
}

TEST_F(TugOfWarTest, LettingTheBarDrainDragsThePlayerOverAndLoses) {
  PlayToEnd(false);

  ASSERT_EQ(harness->EndCount(), 1);
  EXPECT_EQ(harness->End()->result, LevelEvents::GameResult::Fail);
  EXPECT_FLOAT_EQ(harness->End()->showDelay, 0.0f);
  EXPECT_FALSE(manager->Win());
  EXPECT_FALSE(manager->SuccesParticle()->activeSelf());
  EXPECT_FALSE(UIManager::instance()->tapTap->activeSelf());
  EXPECT_TRUE(tap->enemyAnimators.front()->CurrentStateNow(0).IsName("WinnerFall"));
  EXPECT_NEAR(Team(true)->transform()->localPosition().y, -5.0f, 1e-3f);
}

TEST_F(TugOfWarTest, BothTeamsStandUntilTheFirstTapThenLeanBackAsTheyPull) {
  Load();
  Player::RunFor(1.0);
  ExpectLean(true, 0, 0);
  ExpectLean(false, 0, 0);
  TapOnce();
  Player::RunFor(1.0);
  ExpectLean(true, 23, 3.01f);
  ExpectLean(false, 23, 3.01f);
}

TEST_F(TugOfWarTest, FirstTapStartsThePullAndLaterTapsFillUpToOne) {
  Load();
  TapOnce();
  EXPECT_TRUE(manager->FirstTouch());
  EXPECT_FLOAT_EQ(bar->FillAmount(), 0.0f) << "the first tap only starts the pull";
  EXPECT_TRUE(tap->usAnimators.front()->CurrentStateNow(0).IsName("PullRight"));
  EXPECT_TRUE(tap->enemyAnimators.front()->CurrentStateNow(0).IsName("PullLeft"));

  TapOnce();
  EXPECT_NEAR(bar->FillAmount(), 0.12f, 1e-5f);  // within the first half second nothing drains

  bar->SetFillAmount(0.95f);
  TapOnce();
  EXPECT_LE(bar->FillAmount(), 1.0f) << "capped at 1, not 1.07";
  EXPECT_NEAR(bar->FillAmount(), 1.0f, 2 * bar->reduceAmount);  // less at most two drain steps
}

TEST_F(TugOfWarTest, TheBarDrainsOnlyAfterTheFirstTapAndNeverBelowZero) {
  Load();
  bar->SetFillAmount(0.5f);
  Player::RunFor(1.0);
  EXPECT_FLOAT_EQ(bar->FillAmount(), 0.5f) << "drained before the pull started";

  TapOnce();
  const float before = bar->FillAmount();
  Player::RunFor(0.3);  // ten drain steps of 0.006
  EXPECT_NEAR(before - bar->FillAmount(), 10 * bar->reduceAmount, 2 * bar->reduceAmount);
  Player::RunFor(3.0);
  EXPECT_FLOAT_EQ(bar->FillAmount(), 0.0f);
}

struct Edge {
  const char* name;
  float zoneX;
  bool inside;
};

class TugOfWarZoneEdge : public TugOfWarTest, public ::testing::WithParamInterface<Edge> {};

TEST_P(TugOfWarZoneEdge, MarkerOnTheZonesEdgeCountsAsInside) {
  Load();
  const float half = bar->targetBar->ScreenRect().width / 2;
  bar->SetFillAmount(0.5f);  // the marker stands in the middle of the bar, at x 0
  ASSERT_EQ(bar->MarkerX(), 0.0f);
  bar->targetBar->SetAnchoredPosition({GetParam().zoneX * half, 0});
  EXPECT_EQ(bar->MarkerInside(bar->MarkerX()), GetParam().inside);
}

INSTANTIATE_TEST_SUITE_P(Edges, TugOfWarZoneEdge,
                         ::testing::Values(Edge{"LeftEdge", 1.0f, true}, Edge{"RightEdge", -1.0f, true},
                                           Edge{"JustPastLeft", 1.001f, false}, Edge{"JustPastRight", -1.001f, false},
                                           Edge{"Middle", 0.0f, true}),
                         [](const ::testing::TestParamInfo<Edge>& p) { return std::string(p.param.name); });

TEST_F(TugOfWarTest, InsideTheBarIsGreenAndTheTeamsSlideTowardsThePlayer) {
  Load();
  TapOnce();
  Platform::Transform* teams = tap->teams.get();
  bar->SetFillAmount(0.5f);
  const float start = teams->position().x;
  Player::RunFor(0.1);
  EXPECT_EQ(bar->filledBar->color(), ProgressBar::kInsideColor);
  EXPECT_LT(teams->position().x, start);

  bar->SetFillAmount(0.0f);
  const float inside = teams->position().x;
  Player::RunFor(0.2);
  EXPECT_EQ(bar->filledBar->color(), ProgressBar::kOutsideColor);
  EXPECT_GT(teams->position().x, inside);
}

// The first finish decides the play: a later contact with a finish line changes neither the result
// nor the number of end messages.
TEST_F(TugOfWarTest, ASecondFinishContactChangesNothing) {
  Load();
  TapOnce();
  Platform::BoxCollider* finish = nullptr;
  for (auto* box : FindAll<Platform::BoxCollider>()) {
    if (Team(false)->finishColliderLayer.Contains(box->sceneObject()->layer())) finish = box;
  }
  ASSERT_NE(finish, nullptr);
  Team(false)->OnTriggerBegin(*finish);  // the opponents over the line: a win
  Player::RunFor(0.2);
  Team(true)->OnTriggerBegin(*finish);  // then the player's team as well
  ASSERT_TRUE(harness->RunUntilEnd(3));
  harness->RunFor(2.0);

  ASSERT_EQ(harness->EndCount(), 1);
  EXPECT_EQ(harness->End()->result, LevelEvents::GameResult::Success);
  EXPECT_TRUE(manager->Win());
  EXPECT_EQ(CountSound(WhichSound::GlassFallSound), 1);
  EXPECT_EQ(Team(true)->transform()->localPosition().y, 0.0f) << "the player's team sank too";
}

TEST_F(TugOfWarTest, TheLoopsStopWhenTheGameIsOver) {
  Load();
  TapOnce();
  Player::RunFor(3.5);  // the zone loop has run once
  manager->SetGameOver(true);
  bar->SetFillAmount(0.5f);
  const float zoneX = bar->targetBar->anchoredPosition().x;
  Platform::Pointer::Tap({540, 1000});
  Player::RunFor(7.0);
  EXPECT_FLOAT_EQ(bar->FillAmount(), 0.5f);
  EXPECT_EQ(bar->targetBar->anchoredPosition().x, zoneX);
}

TEST_F(TugOfWarTest, UnloadingMidPlayLeavesNothingOfTheLevelBehind) {
  Load();
  TugOfWarBot bot(true);
  harness->RunFor(4.0, [&] { bot.FrameStep(); });  // pulling: drain, zone slide and team moves under way
  ASSERT_FALSE(manager->GameOver());

  Log::Capture log;
  ASSERT_TRUE(harness->Unload());
  const size_t afterUnload = harness->Records().size();
  Platform::Pointer::Tap({540, 1000});
  Player::RunFor(5.0);

  EXPECT_EQ(harness->Records().size(), afterUnload) << "the level published after its unload";
  EXPECT_TRUE(harness->LeftOnBus({"sound_events.", "level_events."}).empty());
  EXPECT_EQ(harness->EndCount(), 0);
  EXPECT_FALSE(GameManager::Exists());
  EXPECT_EQ(log.Count(Log::Level::Error), 0);
}

TEST(TugOfWarData, ShippedFileIsAccepted) {
  const auto text = Platform::Resources::LoadText(kTugOfWarDataPath);
  ASSERT_TRUE(text.has_value());
  std::string error;
  const auto data = ParseTugOfWarSceneData(*text, error);
  ASSERT_TRUE(data.has_value()) << error;
  EXPECT_EQ(data->camPosList.size(), 3u);
  // Fill 0 leaves the marker outside every place the zone can go: a player who stops tapping loses.
  EXPECT_LT(-data->barSize.x / 2, data->targetBarMinMaxPos.x - data->zoneWidth / 2);
}

struct Fault {
  const char* name;
  const char* pointer;
  const char* value;
  const char* message;
};

class TugOfWarDataFault : public ::testing::TestWithParam<Fault> {};

TEST_P(TugOfWarDataFault, IsReportedWithWhatIsWrong) {
  auto root = nlohmann::json::parse(*Platform::Resources::LoadText(kTugOfWarDataPath));
  root[nlohmann::json::json_pointer(GetParam().pointer)] = nlohmann::json::parse(GetParam().value);
  std::string error;
  EXPECT_FALSE(ParseTugOfWarSceneData(root.dump(), error).has_value());
  EXPECT_NE(error.find(GetParam().message), std::string::npos) << error;
}

INSTANTIATE_TEST_SUITE_P(
    Faults, TugOfWarDataFault,
    ::testing::Values(Fault{"TwoCameraViews", "/camPosList", R"([{"CamPos":[0,0,0],"CamRot":[0,0,0]}])", "camPosList must be a list of 3"},
                      Fault{"ZoneRangeOutsideBar", "/bar/targetBarMinMaxPos", "[-500, 0]", "inside the bar"},
                      Fault{"NoFinishLine", "/finishLines", "[]", "finishLines must hold from 1"},
                      Fault{"SameLayers", "/camLayer", "8", "must differ"},
                      Fault{"NoDrain", "/bar/reduceAmount", "0", "bar.reduceAmount must lie from"},
                      Fault{"MembersWrapping", "/teams/members", "4294967300", "teams.members must lie from 1 to 10"}),
    [](const ::testing::TestParamInfo<Fault>& p) { return std::string(p.param.name); });

}  // namespace
