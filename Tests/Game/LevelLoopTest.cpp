// The level loop of the whole game: a level ends, the result screen pays and opens, and its buttons
// (pressed through the pointer) lead to the next play.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Platform/Loop/Player.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Log/Log.h"
#include "Platform/Sdk/CallLog.h"
#include "Platform/Sdk/Sandbox.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Game/Component/Fail/FailView.h"
#include "Runtime/Game/Component/IGNotification/IGNotiItem.h"
#include "Runtime/Game/Component/Popup/Popup.h"
#include "Runtime/Game/Component/Success/SuccessView.h"
#include "Runtime/Game/Context/VornContext.h"
#include "Tests/Game/GameHarness.h"

namespace VornTest {
namespace {

using Platform::Player;
using Vorn::Context::GameContext;
using Vorn::Context::VornContext;
using Vorn::Data::DataView;
using Vorn::Events::LevelEvents;
using Result = LevelEvents::GameResult;
using Lines = std::vector<std::string>;
namespace Component = Vorn::Game::Component;

// Base of the tests below: SetUp brings the game into its first level and finds both result views,
// so a test body starts with a playable level. The view pointers are fetched once and reused after
// later level loads.
class LevelLoopTest : public GameTest {
 protected:
  // The base SetUp has to come first, because it prepares the data folder, the scenes and the bus
  // tap that Launch depends on. A fatal failure in here makes gtest skip the test body, so the
  // bodies use success and fail without a null check.
  void SetUp() override {
    GameTest::SetUp();
    Launch();
    ASSERT_TRUE(InLevel());
    success = Platform::SceneLoader::FindFirst<Component::Success::SuccessView>(true);
    fail = Platform::SceneLoader::FindFirst<Component::Fail::FailView>(true);
    ASSERT_TRUE(success && fail);
  }

  // Both conditions are needed. On a replay the in-level context is published once before the
  // level loads, so the context alone could answer while no level exists. The wait has RunUntil's
  // default limit of 60 seconds of play.
  static bool InLevel() {
    return RunUntil([] { return Level() && VornContext::CurrentContextType() == GameContext::Inlevel; });
  }
  // Ends the play and waits until the screen offers its last button.
  void End(Result result) {
    // Cleared before the level is told to end, so that the journal read afterwards holds just this
    // ending and what it led to.
    journal.clear();
    // Finish only stores the result; the level publishes its end from a later FrameStep, so
    // nothing has happened yet when this line returns.
    Level()->Finish(result);
    ASSERT_TRUE(RunUntil([&] { return Shown(result == Result::Success ? success->nextBtn : fail->nextBtn); }));
  }
  // Sets how the sandbox answers a rewarded ad, so it has to be called before the button that
  // shows the ad is pressed.
  static void RewardedAd(bool watched) {
    Platform::Sdk::Sandbox::Patch({{"ads", {{"rewarded", {{"show", watched ? "watched" : "closedEarly"}}}}}});
  }
  // Presses and lets the rewarded ad run to its answer.
  void PressForAd(const Platform::Ref<Platform::UI::Button>& button) {
    journal.clear();
    Press(button);
    // A fixed run instead of a wait for a condition, because an ad closed early leaves the screen
    // as it was and gives no state change to wait for.
    Player::RunFor(20);
  }
  // Searches the loaded scenes for the first popup of this type and tells whether it is active
  // together with its parents.
  static bool PopupShown(GameContext type) {
    for (auto* scene : Platform::SceneLoader::Loaded()) {
      for (const auto& object : scene->Objects()) {
        auto* popup = object->Get<Component::Popup::Popup>();
        if (popup && popup->PopupType() == type) return object->activeInHierarchy();
      }
    }
    // A missing popup fails the test here; otherwise an expectation that the popup is hidden would
    // pass without any popup existing.
    ADD_FAILURE() << "no popup of type " << static_cast<int>(type);
    return false;
  }
  static bool ToastSays(const std::string& text) {
    for (auto* scene : Platform::SceneLoader::Loaded()) {
      for (const auto& object : scene->Objects()) {
        auto* toast = object->Get<Component::IGNotification::IGNotiItem>();
        if (toast && toast->message && toast->message->text() == text) return true;
      }
    }
    return false;
  }
  // Looks for the scene of level 0 only, so it tells something about the first play and its
  // replay, not about the levels after it.
  static bool LevelSceneLoaded() { return Platform::SceneLoader::GetSceneByName("RedGreenLight") != nullptr; }

  Component::Success::SuccessView* success = nullptr;
  Component::Fail::FailView* fail = nullptr;
};

TEST_F(LevelLoopTest, AWinPaysOnceOpensTheSuccessScreenAndNextLoadsTheNextLevel) {
  auto& data = DataView::Data();
  // A copy of the count, while data is a reference and shows the live values after the level ends.
  const int gold = data.GoldCount;
  End(Result::Success);

  EXPECT_EQ(data.GoldCount, gold + data.SuccessGoldReward);
  // The level number counts from zero and has already moved on when the screen opens, before next
  // is pressed.
  EXPECT_EQ(data.CurrentLevel, 1);
  EXPECT_TRUE(data.LevelStates.at(0));
  EXPECT_EQ(Only({"level end", "interstitial", "show popup", "context"}),
            (Lines{"level end success", "interstitial level_end", "show popup 8", "context 8"}));
  EXPECT_EQ(VornContext::CurrentContextType(), GameContext::Success);
  EXPECT_TRUE(PopupShown(GameContext::Success));
  EXPECT_FALSE(LevelSceneLoaded());
  EXPECT_TRUE(Shown(success->multiplyBtn));

  journal.clear();
  Press(success->nextBtn);
  ASSERT_TRUE(InLevel());
  EXPECT_EQ(Only({"context", "hide popup", "level load", "level start"}),
            (Lines{"context 1", "hide popup 8", "level load", "context 7", "level start 1 glassbridge", "context 5"}));
  EXPECT_FALSE(PopupShown(GameContext::Success));
  // Checked again after leaving, since pressing next must not pay the reward a second time.
  EXPECT_EQ(data.GoldCount, gold + data.SuccessGoldReward);
}

TEST_F(LevelLoopTest, AFailSkipsTheLevelAndNextLoadsTheOneAfter) {
  auto& data = DataView::Data();
  const int gold = data.GoldCount;
  End(Result::Fail);

  EXPECT_EQ(data.GoldCount, gold);
  EXPECT_EQ(data.CurrentLevel, 1);
  // at() throws when there is no entry, so this also requires the fail to be recorded as false and
  // not merely left out.
  EXPECT_FALSE(data.LevelStates.at(0));
  EXPECT_EQ(Only({"level end", "interstitial", "show popup", "context"}),
            (Lines{"level end fail", "interstitial level_end", "show popup 9", "context 9"}));
  EXPECT_TRUE(PopupShown(GameContext::Fail));
  EXPECT_FALSE(LevelSceneLoaded());
  EXPECT_TRUE(Shown(fail->replayBtn));

  journal.clear();
  Press(fail->nextBtn);
  ASSERT_TRUE(InLevel());
  EXPECT_EQ(Only({"context", "hide popup", "level load", "level start"}),
            (Lines{"context 1", "hide popup 9", "level load", "context 7", "level start 1 glassbridge", "context 5"}));
  EXPECT_FALSE(PopupShown(GameContext::Fail));
}

// An interstitial whose close never comes counts as closed after the time-out (a minute by default):
// the result screen opens and the loop goes on.
TEST_F(LevelLoopTest, AnInterstitialThatNeverClosesCountsAsClosedAfterAMinute) {
  DataView::Data().AdsTime = 0;
  // Far longer than the whole test plays, so only the time-out can end the wait for this ad.
  Platform::Sdk::Sandbox::Patch({{"ads", {{"interstitial", {{"showSeconds", 100000.0}}}}}});
  Player::RunFor(2);  // an interstitial loads
  Platform::Log::Capture log;
  // Finish is called directly because End would wait for the next button itself, and this test has
  // to look at the time before it appears.
  Level()->Finish(Result::Success);
  // The two waits bracket the 60-second time-out: nothing may open in the first 55 seconds, and
  // the screen must be there within 15 more, by 70 at the latest.
  EXPECT_FALSE(RunUntil([&] { return Shown(success->nextBtn); }, 55)) << "the screen opened while the ad was up";
  // Shows that an ad really was up, so the delay above comes from it.
  EXPECT_EQ(Platform::Sdk::CallLog::Count("Ads", "Interstitial.Show"), 1);
  ASSERT_TRUE(RunUntil([&] { return Shown(success->nextBtn); }, 15));
  EXPECT_EQ(log.Count(Platform::Log::Level::Warning, "has not closed within 60 seconds"), 1);

  Press(success->nextBtn);
  ASSERT_TRUE(InLevel());
}

struct AdCase {
  const char* name;
  bool watched;
};
const auto kAdCases = ::testing::Values(AdCase{"Watched", true}, AdCase{"ClosedEarly", false});
std::string AdName(const ::testing::TestParamInfo<AdCase>& c) { return c.param.name; }

class MultiplyTest : public LevelLoopTest, public ::testing::WithParamInterface<AdCase> {};

TEST_P(MultiplyTest, AWatchedAdTriplesTheRewardAndLeavesAnUnfinishedOneStays) {
  const bool watched = GetParam().watched;
  auto& data = DataView::Data();
  const int gold = data.GoldCount;
  End(Result::Success);
  RewardedAd(watched);
  PressForAd(success->multiplyBtn);

  // The level's end has already paid one reward, so a watched ad adds two more. With 100 gold and
  // a reward of 50, the total is 250 when watched and 150 when closed early.
  EXPECT_EQ(data.GoldCount, gold + (watched ? 3 : 1) * data.SuccessGoldReward);
  // The filter takes "context 1" instead of "context" because the 20 seconds run on into the next
  // level, whose own context lines would otherwise join the list.
  EXPECT_EQ(Only({"rewarded", "context 1", "hide popup", "level load"}),
            (watched ? Lines{"rewarded multiply", "context 1", "hide popup 8", "level load"} : Lines{"rewarded multiply"}));
  EXPECT_EQ(PopupShown(GameContext::Success), !watched);
  EXPECT_EQ(data.CurrentLevel, 1);
  // After a watched ad the screen is gone and the next level is loading, so there is no next
  // button left to press.
  if (watched) return;

  // The screen stayed and next still leaves, with the plain reward.
  journal.clear();
  Press(success->nextBtn);
  ASSERT_TRUE(InLevel());
  EXPECT_EQ(Only({"level start"}), Lines{"level start 1 glassbridge"});
  EXPECT_EQ(data.GoldCount, gold + data.SuccessGoldReward);
}

INSTANTIATE_TEST_SUITE_P(Ads, MultiplyTest, kAdCases, AdName);

class ReplayTest : public LevelLoopTest, public ::testing::WithParamInterface<AdCase> {};

TEST_P(ReplayTest, AWatchedAdReplaysTheFailedLevelAndAnUnfinishedOneSaysTryAgain) {
  const bool watched = GetParam().watched;
  auto& data = DataView::Data();
  End(Result::Fail);
  RewardedAd(watched);
  PressForAd(fail->replayBtn);

  if (watched) {
    // Unlike the way out through next, the popup hides and the in-level context returns before the
    // load; the load then brings its own two context changes.
    EXPECT_EQ(Only({"rewarded", "context", "hide popup", "level load", "level start", "toast"}),
              (Lines{"rewarded replay", "hide popup 9", "context 5", "level load", "context 7",
                     "level start 0 redgreenlight", "context 5"}));
    // The fail had moved the number to 1, and the watched ad takes it back to 0.
    EXPECT_EQ(data.CurrentLevel, 0);
    EXPECT_FALSE(PopupShown(GameContext::Fail));
  } else {
    EXPECT_EQ(Only({"rewarded", "context", "hide popup", "level load", "toast"}),
              (Lines{"rewarded replay", "toast TRY AGAIN"}));
    EXPECT_EQ(data.CurrentLevel, 1);
    EXPECT_TRUE(PopupShown(GameContext::Fail));
    EXPECT_EQ(VornContext::CurrentContextType(), GameContext::Fail);
    EXPECT_TRUE(ToastSays("TRY AGAIN"));

    // The failed level stays skipped: next goes on to the one after.
    journal.clear();
    Press(fail->nextBtn);
    ASSERT_TRUE(InLevel());
    EXPECT_EQ(Only({"level start"}), Lines{"level start 1 glassbridge"});
  }
}

INSTANTIATE_TEST_SUITE_P(Ads, ReplayTest, kAdCases, AdName);

// One row of the survivor test. The loss is given as a range: from 456 a win may leave 427 to 446,
// while from 5 it must leave exactly 1.
struct SurvivorCase {
  const char* name;
  int before;      // the count while the level plays
  int lostAtLeast;  // what the win takes, at least and at most
  int lostAtMost;
  bool resetOnNextLoad;
};

class SurvivorTest : public LevelLoopTest, public ::testing::WithParamInterface<SurvivorCase> {};

TEST_P(SurvivorTest, AWinTakesSurvivorsAndTheNextLoadResetsTheLastOne) {
  const SurvivorCase& row = GetParam();
  auto& data = DataView::Data();
  data.SurvivorCount = row.before;
  End(Result::Success);
  // Copied before next is pressed, because the following load may set the count back.
  const int after = data.SurvivorCount;
  EXPECT_GE(row.before - after, row.lostAtLeast);
  EXPECT_LE(row.before - after, row.lostAtMost);
  EXPECT_EQ(success->numOfSurvivorsTxt->text(), std::to_string(after));

  Press(success->nextBtn);
  ASSERT_TRUE(InLevel());
  // With 5 survivors the win leaves 1 and the load restores 456; a count that is still higher is
  // carried into the next level unchanged.
  EXPECT_EQ(data.SurvivorCount, row.resetOnNextLoad ? 456 : after);
}

INSTANTIATE_TEST_SUITE_P(Rows, SurvivorTest,
                         ::testing::Values(SurvivorCase{"Full", 456, 10, 29, false},
                                           SurvivorCase{"LastOneLeft", 5, 4, 4, true}),
                         [](const ::testing::TestParamInfo<SurvivorCase>& c) { return std::string(c.param.name); });

}  // namespace
}  // namespace VornTest
