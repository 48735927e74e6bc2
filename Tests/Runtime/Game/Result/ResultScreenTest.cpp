/*
 * Plays a level end against the success and fail result screens and checks what follows in the
 * player data, popups, ads, level loads and active context. A test publishes a level end on the
 * bus, the presenters answer with data changes and further events, and the handlers subscribed in
 * SetUp record those in lists that the test reads. Nothing moves on by itself: time passes only
 * when a test runs the player, and the level unload and rewarded ads stay open until the test
 * calls their callbacks. The data, bus, context and player are shared static state, so they are
 * reset around each test.
 */
#include <gtest/gtest.h>

#include <limits>

#include <memory>
#include <string>
#include <vector>

#include "Platform/DI/ScopeBuilder.h"
#include "Platform/DI/LifetimeScope.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Loop/Player.h"
#include "Platform/Random/Random.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Events/AdEvents.h"
#include "Runtime/Events/IGEvents.h"
#include "Runtime/Events/LevelEvents.h"
#include "Runtime/Events/PopupEvents.h"
#include "Runtime/Events/ResourceEvents.h"
#include "Runtime/Events/SoundEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Component/Fail/FailPresenter.h"
#include "Runtime/Game/Component/Fail/FailView.h"
#include "Runtime/Game/Component/Fail/IFailService.h"
#include "Runtime/Game/Component/Success/ISuccessService.h"
#include "Runtime/Game/Component/Success/SuccessPresenter.h"
#include "Runtime/Game/Component/Success/SuccessView.h"
#include "Runtime/Game/Context/VornContext.h"

using namespace Vorn::Game::Component;
using Platform::Player;
using Vorn::Context::GameContext;
using Vorn::Context::VornContext;
using Vorn::Data::DataView;
using Vorn::Events::AdEvents;
using Vorn::Events::HandlerId;
using Vorn::Events::LevelEvents;
using Vorn::Events::VornBus;
using Vorn::Game::Component::Sound::WhichSound;

namespace {

// Builds a 120 by 60 element that a pointer can aim at. The buttons in SetUp stand 200 apart both
// across and up, more than their size, so a tap at the centre of one can't land on another.
template <class W>
W* Widget(const char* name, glm::vec2 at) {
  auto* rect = Platform::UI::CreateElement(name);
  rect->SetSizeDelta({120, 60});
  rect->SetScreenPosition(at);
  rect->sceneObject()->AddComponent<Platform::UI::Image>();
  return rect->sceneObject()->AddComponent<W>();
}

// The two result screens built and registered as the game scene does, with a test handler answering
// the ad requests and the level unload.
class ResultScreenTest : public ::testing::Test {
 protected:
  // Resets the shared state before anything is built, then creates the views, the container and
  // the recording handlers, and starts the presenters last. The fixed seed makes the survivor draw
  // the same on each run.
  void SetUp() override {
    Player::Reset();
    VornBus::ResetForTests();
    VornContext::ResetForTests();
    DataView::Clear();
    Platform::Random::Seed(3);

    auto* root = Platform::UI::CreateElement("Screens");
    success = root->sceneObject()->AddComponent<Success::SuccessView>();
    success->multiplyBtn = Widget<Platform::UI::Button>("Multiply", {200, 300});
    success->nextBtn = Widget<Platform::UI::Button>("SuccessNext", {400, 300});
    success->goldMulTxt = Widget<Platform::UI::Text>("GoldMul", {200, 500});
    success->nextGoldTxt = Widget<Platform::UI::Text>("NextGold", {400, 500});
    success->numOfSurvivorsTxt = Widget<Platform::UI::Text>("Survivors", {300, 700});
    success->surviveRange = 40;
    // Short enough for the countdown to finish within the 5 s that the tests run after the unload
    // completes.
    success->decrementalDuration = 0.02f;
    fail = root->sceneObject()->AddComponent<Fail::FailView>();
    fail->replayBtn = Widget<Platform::UI::Button>("Replay", {200, 100});
    fail->nextBtn = Widget<Platform::UI::Button>("FailNext", {400, 100});

    Platform::DI::ScopeBuilder builder;
    success->Register(builder);
    fail->Register(builder);
    scope = builder.Build();
    successPresenter = scope->Resolve<Success::SuccessPresenter>();
    // Resolving by interface checks that each view also registered its service, which the
    // presenters' own types would not show.
    EXPECT_NE(scope->Resolve<Success::ISuccessService>(), nullptr);
    EXPECT_NE(scope->Resolve<Fail::IFailService>(), nullptr);
    failPresenter = scope->Resolve<Fail::FailPresenter>();

    // Answers inside the handler, so an interstitial never holds up the screen and the recorded
    // reward marks the moment the delay ended.
    VornBus::Subscribe<AdEvents::ShowInterstitial>(HandlerId::Unique(), [this](const auto& request) {
      interstitials.push_back(request->Reward);
      request->Callback();
    });
    // Kept without an answer, so a test can tap again while the ad is pending and then choose the
    // outcome through Answer.
    VornBus::Subscribe<AdEvents::ShowRewarded>(HandlerId::Unique(), [this](const auto& request) {
      rewarded.push_back(request);
    });
    // The unload stays unfinished until a test calls OnCompleteCallback on the stored event, which
    // separates an open screen from a ready one.
    VornBus::Subscribe<LevelEvents::OnLevelJustUnload>(HandlerId::Unique(), [this](const auto& unload) {
      unloads.push_back(unload);
    });
    VornBus::Subscribe<LevelEvents::OnLevelLoad>(HandlerId::Unique(), [this](const auto&) { ++loads; });
    VornBus::Subscribe<Vorn::Events::ResourceEvents::OnChange>(HandlerId::Unique(),
                                                               [this](const auto& m) { goldChanges.push_back(m->ChangeAmount); });
    // Shows and hides go into one list, so their order can be checked as well as their number. The
    // context is written as its integer value.
    VornBus::Subscribe(Vorn::Events::PopupEvents::SHOW_POPUP, HandlerId::Unique(),
                       [this](GameContext c) { popups.push_back("show " + std::to_string(static_cast<int>(c))); });
    VornBus::Subscribe(Vorn::Events::PopupEvents::HIDE_POPUP, HandlerId::Unique(),
                       [this](GameContext c) { popups.push_back("hide " + std::to_string(static_cast<int>(c))); });
    VornBus::Subscribe(Vorn::Events::IGEvents::SEND_INGAME_NOTI, HandlerId::Unique(),
                       [this](const std::string& text) { toasts.push_back(text); });
    // The series topic is shared by different sounds, so only Sayac requests count as countdown
    // steps.
    VornBus::Subscribe(Vorn::Events::SoundEvents::PLAY_SERIES, HandlerId::Unique(),
                       [this](const std::tuple<WhichSound, float>& s) {
                         if (std::get<0>(s) == WhichSound::Sayac) ++countdownSteps;
                       });

    // The handlers above are in place before the presenters start, so nothing they publish from
    // here on is missed.
    successPresenter->Initialize();
    failPresenter->Initialize();
    VornContext::CreateContext(GameContext::Inlevel);
    Player::Step();
  }
  // The scope goes first, which disposes the presenters before the bus and data they work with are
  // reset. The record lists and counters are not cleared here or in SetUp, so a test that calls
  // the two by hand keeps the earlier entries.
  void TearDown() override {
    scope.reset();
    VornBus::ResetForTests();
    VornContext::ResetForTests();
    DataView::Clear();
    Player::Reset();
  }

  // Returns the event because its handling writes to it: a ShowDelay of 1.4 reads 2.0 after
  // Publish. The data changes are also done when Publish returns, so callers check them without
  // running a frame.
  std::shared_ptr<LevelEvents::OnLevelEnd> EndLevel(LevelEvents::GameResult result, float showDelay = 1.4f) {
    auto end = std::make_shared<LevelEvents::OnLevelEnd>();
    end->Result = result;
    end->ShowDelay = showDelay;
    VornBus::Publish(end);
    return end;
  }
  // Ends the level, lets the screen open and the level unload, and waits until every button is offered.
  void OpenScreen(LevelEvents::GameResult result) {
    EndLevel(result);
    // Just past the two seconds that a delay of 1.4 is raised to.
    Player::RunFor(2.1);
    // Needs an empty unload list at the call, so a test that opens a second screen must clear it
    // first. A failed ASSERT leaves only this helper; the calling test goes on.
    ASSERT_EQ(unloads.size(), 1u);
    unloads[0]->OnCompleteCallback();
    // Covers the survivor countdown as well as the 3 s for which the fail screen holds back its
    // next button.
    Player::RunFor(5);
  }
  // Taps through the pointer at the button's place on screen instead of calling the button, so it
  // can also be aimed at a hidden button to show that nothing happens.
  void Tap(const Platform::Ref<Platform::UI::Button>& button) {
    Platform::Pointer::Tap(Platform::UI::ScreenCenterOf(button.get()));
    Player::Step();
    Player::Step();
  }
  // Answers the newest request. The check keeps back() from being called on an empty vector, which
  // is undefined behaviour.
  void Answer(bool completed) {
    ASSERT_FALSE(rewarded.empty());
    rewarded.back()->Callback(Vorn::SDK::Ad::RewardedResponse{completed, 0});
  }
  static bool Shown(const Platform::Ref<Platform::UI::Button>& button) { return button->sceneObject()->activeSelf(); }

  // The scene objects own the two views; these are plain pointers to them and become stale once
  // the player is reset.
  Success::SuccessView* success = nullptr;
  Fail::FailView* fail = nullptr;
  std::shared_ptr<Platform::DI::LifetimeScope> scope;
  std::shared_ptr<Success::SuccessPresenter> successPresenter;
  std::shared_ptr<Fail::FailPresenter> failPresenter;
  std::vector<std::string> interstitials;
  std::vector<std::shared_ptr<AdEvents::ShowRewarded>> rewarded;
  std::vector<std::shared_ptr<LevelEvents::OnLevelJustUnload>> unloads;
  std::vector<int> goldChanges;
  std::vector<std::string> popups;
  std::vector<std::string> toasts;
  int loads = 0;
  int countdownSteps = 0;
};

// The numbers are the GameContext values as the popup handlers write them, 8 for the success
// screen and 9 for the fail screen. If those enum values change, these texts must follow.
const std::string kShowSuccess = "show 8", kHideSuccess = "hide 8", kShowFail = "show 9", kHideFail = "hide 9";

// Follows one win from start to end. The checks before the first RunFor cover what the level end
// does at once: gold goes from 10 to 160 with the reward of 150, and the level from 4 to 5 with
// the win stored under 4.
TEST_F(ResultScreenTest, WinPaysOnceMovesOnAndOpensAfterTheDelay) {
  auto& data = DataView::Data();
  data.CurrentLevel = 4;
  data.GoldCount = 10;
  auto end = EndLevel(LevelEvents::GameResult::Success);

  EXPECT_FLOAT_EQ(end->ShowDelay, 2.0f);
  EXPECT_EQ(data.GoldCount, 160);
  EXPECT_EQ(goldChanges, std::vector<int>{150});
  EXPECT_EQ(data.CurrentLevel, 5);
  EXPECT_EQ(data.LevelStates.at(4), true);
  // The loss drawn for a surviveRange of 40 lies between 30 and 49, which leaves 407 to 426 of the
  // 456.
  EXPECT_GE(data.SurvivorCount, 456 - 49);
  EXPECT_LE(data.SurvivorCount, 456 - 30);
  // The label shows three times the reward, 3 * 150 = 450. It is the total with the ad, so the ad
  // itself later adds only 300.
  EXPECT_EQ(success->goldMulTxt->text(), "450");
  EXPECT_EQ(success->nextGoldTxt->text(), "150");
  // The data already holds the final count while the label still starts from 456; the countdown
  // closes the gap later.
  EXPECT_EQ(success->numOfSurvivorsTxt->text(), "456");
  EXPECT_FALSE(Shown(success->nextBtn));

  // 1.9 s and then 2.1 s in total enclose the two second delay from both sides.
  Player::RunFor(1.9);
  EXPECT_TRUE(interstitials.empty());
  Player::RunFor(0.2);
  EXPECT_EQ(interstitials, std::vector<std::string>{"level_end"});
  EXPECT_EQ(popups, std::vector<std::string>{kShowSuccess});
  ASSERT_EQ(unloads.size(), 1u);
  // The unload names the level that was just played, although CurrentLevel has already moved on to
  // 5.
  EXPECT_EQ(unloads[0]->levelIndex, 4);

  // However long the wait, the screen isn't ready and offers no multiply button until the unload
  // reports that it is done.
  Player::RunFor(5);
  EXPECT_FALSE(successPresenter->IsReady());
  EXPECT_FALSE(Shown(success->multiplyBtn));
  unloads[0]->OnCompleteCallback();
  EXPECT_TRUE(successPresenter->IsReady());
  Player::RunFor(5);
  EXPECT_TRUE(Shown(success->multiplyBtn));
  EXPECT_TRUE(Shown(success->nextBtn));
  EXPECT_EQ(success->numOfSurvivorsTxt->text(), std::to_string(data.SurvivorCount));
  // One sound request for each survivor lost: with 420 left there would be 36.
  EXPECT_EQ(countdownSteps, 456 - data.SurvivorCount);
  // Opening the screen pays nothing more, since the reward was added when the level ended.
  EXPECT_EQ(data.GoldCount, 160);
  EXPECT_TRUE(failPresenter->IsReady() == false && popups.size() == 1);
}

// The parameters are the delay a level end asks for and the delay that must really pass.
class ShowDelay : public ResultScreenTest, public ::testing::WithParamInterface<std::tuple<float, float>> {};

TEST_P(ShowDelay, InterstitialWaitsAtLeastTwoSeconds) {
  const auto [fromLevel, waited] = GetParam();
  for (auto result : {LevelEvents::GameResult::Success, LevelEvents::GameResult::Fail}) {
    // Both results run on the same fixture, so the interstitial of the win must be dropped before
    // the loss is timed.
    interstitials.clear();
    auto end = EndLevel(result, fromLevel);
    EXPECT_FLOAT_EQ(end->ShowDelay, waited);
    // For 2.4 this looks at 2.3 s and then at 2.5 s, so an ad that comes too early fails as well
    // as one that is late.
    Player::RunFor(waited - 0.1);
    EXPECT_TRUE(interstitials.empty());
    Player::RunFor(0.2);
    EXPECT_EQ(interstitials.size(), 1u);
  }
}

// One delay below the minimum, which is raised from 1.4 to 2.0, and one above it, which stays at
// 2.4.
INSTANTIATE_TEST_SUITE_P(Delays, ShowDelay, ::testing::Values(std::make_tuple(1.4f, 2.0f), std::make_tuple(2.4f, 2.4f)));

TEST_F(ResultScreenTest, NextLeavesForTheMainMenuAndLoadsOnce) {
  OpenScreen(LevelEvents::GameResult::Success);
  Tap(success->nextBtn);
  // The second tap must change nothing: one hide and one load are expected below.
  Tap(success->nextBtn);
  EXPECT_EQ(VornContext::ActiveGameContexts(), std::vector<GameContext>{GameContext::MainMenu});
  EXPECT_EQ(popups, (std::vector<std::string>{kShowSuccess, kHideSuccess}));
  EXPECT_EQ(loads, 1);
}

// The parameter tells whether the rewarded ad was watched to its end; the multiply and replay
// tests each run with both values.
class AdAnswer : public ResultScreenTest, public ::testing::WithParamInterface<bool> {};

TEST_P(AdAnswer, MultiplyPaysTwiceTheRewardAgainOnlyWhenWatched) {
  const bool completed = GetParam();
  {
    OpenScreen(LevelEvents::GameResult::Success);
    Tap(success->multiplyBtn);
    ASSERT_EQ(rewarded.size(), 1u);
    EXPECT_EQ(rewarded[0]->Reward, "multiply");
    EXPECT_EQ(rewarded[0]->SuffixContext, std::optional<std::string>(""));
    Answer(completed);
    // Gold starts at 0 here. The win pays 150, and a watched ad adds twice that, 150 + 300 = 450,
    // which matches the label on the screen.
    EXPECT_EQ(DataView::Data().GoldCount, completed ? 450 : 150);
    EXPECT_EQ(loads, completed ? 1 : 0);
    // An ad that was not completed leaves the screen ready, with no load and no change of context,
    // while a watched one closes it.
    EXPECT_EQ(successPresenter->IsReady(), !completed);
    EXPECT_EQ(VornContext::CurrentContextType() == GameContext::MainMenu, completed);
  }
}

TEST_F(ResultScreenTest, TapsWhileAnAdIsPendingAreIgnored) {
  OpenScreen(LevelEvents::GameResult::Success);
  Tap(success->multiplyBtn);
  // The first request is still unanswered, so neither a second multiply nor next may act. If this
  // tap counted there would be two requests, and next would already have loaded a level.
  Tap(success->multiplyBtn);
  Tap(success->nextBtn);
  EXPECT_EQ(rewarded.size(), 1u);
  EXPECT_EQ(loads, 0);
  Answer(true);
  EXPECT_EQ(DataView::Data().GoldCount, 450);
  EXPECT_EQ(loads, 1);

  // the same on the fail screen: one replay, one step back
  rewarded.clear();
  // OpenScreen expects exactly one unload and completes the first in the list, so the one from the
  // win must go.
  unloads.clear();
  loads = 0;
  DataView::Data().CurrentLevel = 4;
  OpenScreen(LevelEvents::GameResult::Fail);
  Tap(fail->replayBtn);
  Tap(fail->replayBtn);
  Tap(fail->nextBtn);
  EXPECT_EQ(rewarded.size(), 1u);
  Answer(true);
  // The loss moves the level from 4 to 5 and the replay takes it back once. A second step back
  // would give 3.
  EXPECT_EQ(DataView::Data().CurrentLevel, 4);
  EXPECT_EQ(loads, 1);
}

// A loss also moves the level on from 4 to 5 and stores false under 4, but it pays no gold.
TEST_F(ResultScreenTest, FailRecordsTheLossAndOffersReplayThenNext) {
  auto& data = DataView::Data();
  data.CurrentLevel = 4;
  data.GoldCount = 10;
  EndLevel(LevelEvents::GameResult::Fail);
  EXPECT_EQ(data.CurrentLevel, 5);
  EXPECT_EQ(data.LevelStates.at(4), false);
  EXPECT_EQ(data.GoldCount, 10);
  Player::RunFor(2.1);
  EXPECT_EQ(interstitials, std::vector<std::string>{"level_end"});
  EXPECT_EQ(popups, std::vector<std::string>{kShowFail});
  ASSERT_EQ(unloads.size(), 1u);
  EXPECT_EQ(unloads[0]->levelIndex, 4);
  EXPECT_FALSE(Shown(fail->replayBtn));

  unloads[0]->OnCompleteCallback();
  // Replay is offered as soon as the unload completes, with no frame in between, while next
  // follows about 3 s later: still hidden after 2.9 s and shown after 3.1 s.
  EXPECT_TRUE(Shown(fail->replayBtn));
  Player::RunFor(2.9);
  EXPECT_FALSE(Shown(fail->nextBtn));
  Player::RunFor(0.2);
  EXPECT_TRUE(Shown(fail->nextBtn));

  Tap(fail->nextBtn);
  EXPECT_EQ(VornContext::CurrentContextType(), GameContext::MainMenu);
  EXPECT_EQ(popups, (std::vector<std::string>{kShowFail, kHideFail}));
  EXPECT_EQ(loads, 1);
  // Leaving through next keeps the level already reached; only a replay steps back.
  EXPECT_EQ(data.CurrentLevel, 5);
}

TEST_P(AdAnswer, ReplayReloadsTheLevelOnlyWhenWatched) {
  const bool completed = GetParam();
  {
    DataView::Data().CurrentLevel = 4;
    OpenScreen(LevelEvents::GameResult::Fail);
    Tap(fail->replayBtn);
    ASSERT_EQ(rewarded.size(), 1u);
    EXPECT_EQ(rewarded[0]->Reward, "replay");
    Answer(completed);
    // The step back from 5 to 4 waits for the watched ad. Without it the level stays at 5, the
    // fail popup stays up and a toast asks the player to try again.
    EXPECT_EQ(DataView::Data().CurrentLevel, completed ? 4 : 5);
    EXPECT_EQ(loads, completed ? 1 : 0);
    EXPECT_EQ(toasts, completed ? std::vector<std::string>{} : std::vector<std::string>{"TRY AGAIN"});
    EXPECT_EQ(popups.back(), completed ? kHideFail : kShowFail);
    // A replay goes straight back into play, so the main menu is not entered with either answer.
    EXPECT_NE(VornContext::CurrentContextType(), GameContext::MainMenu);
  }
}

INSTANTIATE_TEST_SUITE_P(Watched, AdAnswer, ::testing::Bool());

// A win or loss at the int limit keeps the level index and the balance there instead of wrapping them
// to large negative numbers that would be saved.
TEST_F(ResultScreenTest, CountersAtTheLimitNeverWrap) {
  const int top = std::numeric_limits<int>::max();
  for (const auto result : {LevelEvents::GameResult::Success, LevelEvents::GameResult::Fail}) {
    SCOPED_TRACE(result == LevelEvents::GameResult::Success ? "win" : "loss");
    // Rebuilds the whole fixture by hand so that each result starts with new presenters and
    // cleared data. The closing SetUp of each pass leaves a complete fixture for the next
    // TearDown, including the one the framework runs.
    TearDown();
    SetUp();
    auto& data = DataView::Data();
    data.CurrentLevel = top;
    // Only 10 below the limit, so a reward of 150 would overflow. The win must stop at the limit,
    // and the loss must leave the balance as it is.
    data.GoldCount = top - 10;
    EndLevel(result);
    EXPECT_EQ(data.CurrentLevel, top);
    EXPECT_EQ(data.LevelStates.at(top), result == LevelEvents::GameResult::Success);
    EXPECT_EQ(data.GoldCount, result == LevelEvents::GameResult::Success ? top : top - 10);
    EXPECT_GE(data.GoldCount, 0);
  }
  TearDown();
  SetUp();
  // Here the reward itself is at the limit, so both adding it to 1 gold and tripling it for the
  // label have to stop there.
  DataView::Data().SuccessGoldReward = top;
  DataView::Data().GoldCount = 1;
  EndLevel(LevelEvents::GameResult::Success);
  EXPECT_EQ(DataView::Data().GoldCount, top);
  EXPECT_EQ(success->goldMulTxt->text(), std::to_string(top));
}

TEST_F(ResultScreenTest, NoSurvivorLostTakesNoCountdownStep) {
  success->surviveRange = -10;  // every draw is below zero
  OpenScreen(LevelEvents::GameResult::Success);
  // A negative draw counts as no loss, so the count doesn't rise above 456. The multiply button
  // must still appear although there is no countdown whose end could bring it.
  EXPECT_EQ(DataView::Data().SurvivorCount, 456);
  EXPECT_EQ(countdownSteps, 0);
  EXPECT_EQ(success->numOfSurvivorsTxt->text(), "456");
  EXPECT_TRUE(Shown(success->multiplyBtn));
}

TEST_F(ResultScreenTest, DisposedScreensStopTheirWaits) {
  EndLevel(LevelEvents::GameResult::Success);
  // Both screens are now inside their opening delay, so the disposal below has two waits to stop.
  EndLevel(LevelEvents::GameResult::Fail);
  const int levelAfterEnds = DataView::Data().CurrentLevel;
  scope.reset();  // the game container ends and disposes its presenters
  // Longer than the two second delay, so a wait that survived would have asked for its
  // interstitial by now.
  Player::RunFor(3);
  EXPECT_TRUE(interstitials.empty());
  EXPECT_TRUE(popups.empty());

  // A level end published after the disposal finds no presenter listening, so the level doesn't
  // move.
  EndLevel(LevelEvents::GameResult::Success);
  Player::RunFor(3);
  EXPECT_EQ(DataView::Data().CurrentLevel, levelAfterEnds);
  EXPECT_TRUE(interstitials.empty());
}

TEST_F(ResultScreenTest, DisposedScreensIgnoreLateAnswersAndTaps) {
  EndLevel(LevelEvents::GameResult::Fail);
  Player::RunFor(2.1);
  ASSERT_EQ(unloads.size(), 1u);
  // Disposed between the unload request and its completion. The test still holds the callback, so
  // calling it late must neither show the replay button nor let a tap ask for an ad.
  failPresenter->Dispose();
  unloads[0]->OnCompleteCallback();
  EXPECT_FALSE(Shown(fail->replayBtn));
  Tap(fail->replayBtn);
  EXPECT_TRUE(rewarded.empty());
}

}  // namespace
