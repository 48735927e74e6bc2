/*
 * Drives a LevelManager through whole level loads and unloads in simulated time, with a small game
 * scene, a fake ad service and empty level scenes. The tests publish level events on VornBus and
 * step the Player; a tap on the bus and a hook in the ad service write what happens into one
 * journal, together with the animator state at that moment. Comparing journals therefore checks
 * both the order of steps and their timing against the transition. The bus, the context, the save
 * data and the scene loader are global, so the fixture resets them and a manager must be disposed
 * before another takes over.
 */
#include <gtest/gtest.h>

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "Platform/DI/ScopeBuilder.h"
#include "Platform/DI/LifetimeScope.h"
#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Time/Time.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Context/VornContext.h"
#include "Runtime/Game/Level/LevelInstaller.h"
#include "Runtime/Game/Level/LevelManager.h"
#include "Runtime/Game/Level/LevelView.h"
#include "Runtime/SDK/Ad/IAdService.h"
#include "Runtime/Utils/SceneUtils.h"

using namespace Vorn::Game::Level;
using Platform::Player;
using Platform::SceneLoader;
using Vorn::Context::GameContext;
using Vorn::Context::VornContext;
using Vorn::Data::DataView;
using Vorn::Events::LevelEvents;
using Vorn::Events::PublishRecord;
using Vorn::Events::VornBus;
using Vorn::Utils::SceneUtils;
namespace Log = Platform::Log;

namespace {

using Journal = std::vector<std::string>;

// Counts the rewarded loads and passes each on to a hook, which the fixture uses to put the
// request into the journal beside the bus events.
class FakeAds : public Vorn::SDK::Ad::IAdService {
 public:
  std::function<void()> onFirstLoad;
  int firstLoads = 0;
  void Initialize(const std::string&, const std::string&, const std::string&, const std::string&) override {}
  void FirstLoadRewarded() override {
    ++firstLoads;
    // The hook is optional; calling an empty std::function would throw.
    if (onFirstLoad) onFirstLoad();
  }
};

// The transition: an idle default state, then "show" and "hide" of half a second each.
std::shared_ptr<const Platform::AnimatorController> TransitionController() {
  auto controller = std::make_shared<Platform::AnimatorController>();
  Platform::AnimatorLayer layer;
  layer.name = "base";
  // The half seconds matter to the tests: waits of 0.2 and 0.3 seconds are meant to land inside a
  // state, so shorter states would move those checks to another phase.
  layer.states = {Platform::AnimatorState("idle", 1, true), Platform::AnimatorState("show", 0.5f),
                  Platform::AnimatorState("hide", 0.5f)};
  controller->layers.push_back(layer);
  return controller;
}

// Lets bus keys be matched by the event's type name whatever stands before it. The length check
// comes first because the subtraction would wrap for a text shorter than the ending.
bool EndsWith(const std::string& text, const std::string& end) {
  return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The scene names follow the "Level" plus id pattern that SetUp registers, so ids 0 to 9 can
// really be loaded.
std::vector<LevelData> Levels(const std::vector<int>& ids) {
  std::vector<LevelData> levels;
  for (int id : ids) levels.push_back({id, "Level" + std::to_string(id)});
  return levels;
}

class LevelManagerTest : public ::testing::Test {
 protected:
  // Leaves a loaded game scene in the main menu context but creates no manager, so a test can
  // first choose its level list and save data.
  void SetUp() override {
    Player::Reset();
    DataView::Clear();
    VornBus::ResetForTests();
    VornContext::ResetForTests();
    SceneLoader::Register("GameScene", [](Platform::Scene& scene) {
      Platform::SceneObject* transition = scene.CreateSceneObject("Transition");
      transition->AddComponent<Platform::Animator>(TransitionController());
      // Starts switched off, which is why the first journal entry of a load reads "[idle, off]".
      transition->SetActive(false);
      scene.CreateSceneObject("Levels")->AddComponent<LevelView>();
    });
    for (int id = 0; id < 10; ++id) SceneLoader::Register("Level" + std::to_string(id), [](Platform::Scene&) {});
    SceneLoader::Register("RedGreenLight", [](Platform::Scene&) {});
    Platform::Scene* game = SceneLoader::LoadScene("GameScene");
    view = game->FindFirst<LevelView>();
    for (const auto& object : game->Objects()) {
      if (auto* anim = object->Get<Platform::Animator>()) {
        animator = anim;
        view->transitionObj = object.get();
      }
    }
    view->transitionAnim = animator;
    ads->onFirstLoad = [this] { Note("first rewarded"); };
    view->levelDatas = Levels({0, 1, 2, 3, 4, 5, 6, 7, 8, 9});
    VornContext::CreateContext(GameContext::MainMenu);
    // Set after the main menu context exists, so that first context change stays out of the
    // journal.
    VornBus::SetTap([this](const PublishRecord& r) { Record(r); });
    journal.clear();
  }
  void TearDown() override {
    // Disposed first, while the view it was given still exists. Tests that dispose their own
    // manager leave the pointer set, so Dispose must bear a second call; the container test leaves
    // it null.
    if (manager) manager->Dispose();
    Player::Reset();
    VornBus::ResetForTests();
    VornContext::ResetForTests();
    DataView::Clear();
  }

  // What happened, with the transition state playing at that moment.
  void Note(const std::string& what) {
    const Platform::PlayingState state = animator->CurrentStateNow(0);
    std::string name = "?";
    for (const char* candidate : {"idle", "show", "hide"}) {
      if (state.IsName(candidate)) name = candidate;
    }
    // An object that was switched off keeps reporting its last state, so a finished load reads
    // "[hide, off]" and a hide still in progress reads "[hide]".
    journal.push_back(what + " [" + name + (view->transitionObj->activeSelf() ? "" : ", off") + "]");
  }

  // Context changes carry the enum by value while level events carry a shared_ptr; the casts must
  // name exactly those types, or any_cast throws. In the journals context 7 is Transition and
  // context 5 is Inlevel.
  void Record(const PublishRecord& r) {
    if (r.key == "context_events.on_context_change") {
      Note("context " + std::to_string(static_cast<int>(std::any_cast<GameContext>(*r.payload))));
    } else if (EndsWith(r.key, "::OnLevelStart")) {
      auto start = std::any_cast<std::shared_ptr<LevelEvents::OnLevelStart>>(*r.payload);
      Note("start " + std::to_string(start->LevelNumber()) + " " + start->LevelType());
    } else if (EndsWith(r.key, "::OnLevelLoadCenter")) {
      Note("load center");
    } else if (EndsWith(r.key, "::OnLevelUnloadCenter")) {
      Note("unload center");
    }
  }

  // Subscribes but does not initialize. Initialize starts the first load, so tests call it once
  // their data is ready.
  void MakeManager() {
    manager = std::make_shared<LevelManager>(view, ads);
    manager->SetSubscriptions();
  }

  // Runs until the transition is off again (a load played through) or the limit.
  bool RunUntilTransitionOff(double limit = 5.0) {
    // Off is also the resting state, so this means "load finished" only after a load has switched
    // the object on.
    return Player::RunUntil([this] { return !view->transitionObj->activeSelf(); }, limit);
  }

  std::vector<int> IdsAt(const std::vector<int>& positions) {
    std::vector<int> ids;
    for (int position : positions) {
      auto request = std::make_shared<LevelEvents::GetLevelData>();
      request->LevelIndex = position;
      // The callback writes into a local vector that is returned right after, so the manager has
      // to answer within Publish. A position without an answer shows up as a shorter list.
      request->OnData = [&ids](const LevelData& level) { ids.push_back(level.index); };
      VornBus::Publish(request);
    }
    return ids;
  }

  // The view and the animator belong to the loaded scene, so these pointers are valid only until
  // it goes away.
  LevelView* view = nullptr;
  Platform::Animator* animator = nullptr;
  std::shared_ptr<FakeAds> ads = std::make_shared<FakeAds>();
  std::shared_ptr<LevelManager> manager;
  Journal journal;
};

// The name is used for the trace alone, so unlike a GoogleTest parameter name it may hold spaces
// and commas.
struct OrderCase {
  const char* name;
  std::vector<int> levelOrder;
  std::vector<int> editorIds;
  std::vector<int> positions;
  std::vector<int> expectedIds;
  bool expectError;
};

// Positions wrap over the ids that were found, not over the order as given: {3, 42, 1} shrinks to
// {3, 1}, so position 2 gives 3 again. Negative positions count back from the end: with {3, 1, 2},
// -1 gives 2 and -3 gives 3. When no id matches, the editor list is used in its own order and one
// error is logged.
TEST_F(LevelManagerTest, LevelOrderPicksEditorLevelsByIdAndWraps) {
  const OrderCase cases[] = {
      {"default order, shuffled editor list", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {4, 0, 9, 1, 8, 2, 7, 3, 6, 5},
       {0, 1, 5, 9, 10}, {0, 1, 5, 9, 0}, false},
      {"remote order 3,1,2", {3, 1, 2}, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}, {0, 1, 2, 3, 4, 5}, {3, 1, 2, 3, 1, 2}, false},
      {"unknown id skipped", {3, 42, 1}, {0, 1, 2, 3}, {0, 1, 2}, {3, 1, 3}, false},
      {"repeated id plays twice", {2, 2, 5}, {0, 1, 2, 3, 4, 5}, {0, 1, 2, 3}, {2, 2, 5, 2}, false},
      {"negative positions wrap forwards", {3, 1, 2}, {0, 1, 2, 3}, {-1, -3}, {2, 3}, false},
      {"no id matches: the editor list", {42, 43}, {7, 4, 5}, {0, 1, 2, 3}, {7, 4, 5, 7}, true},
  };
  for (const OrderCase& c : cases) {
    SCOPED_TRACE(c.name);
    VornBus::ResetForTests();
    DataView::Clear();
    // The order and the editor list are both in place before Initialize, which may already combine
    // them.
    DataView::Data().LevelOrder = c.levelOrder;
    view->levelDatas = Levels(c.editorIds);
    MakeManager();
    Log::Capture capture;
    manager->Initialize();
    EXPECT_EQ(IdsAt(c.positions), c.expectedIds);
    EXPECT_EQ(capture.Count(Log::Level::Error, "names no level"), c.expectError ? 1 : 0);
    // Disposed inside the loop so that the next case's events are answered by one manager only.
    manager->Dispose();
  }
}

struct SurvivorCase {
  int currentLevel;
  int survivors;
  int expected;
};

TEST_F(LevelManagerTest, ALoadResetsTheSurvivorsOnTheFirstLevelOrWhenAtMostOneIsLeft) {
  // The pairs sit on the limits: one survivor on level 5 resets to 456 while two are kept, and
  // level 0 resets even with 100 left.
  const SurvivorCase cases[] = {{0, 100, 456}, {5, 1, 456}, {5, 0, 456}, {5, 2, 2}, {3, 300, 300}};
  for (const SurvivorCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.currentLevel) + "/" + std::to_string(c.survivors));
    VornBus::ResetForTests();
    MakeManager();
    DataView::Data().CurrentLevel = c.currentLevel;
    DataView::Data().SurvivorCount = c.survivors;
    // The manager was never initialized and no frame is run, so the reset must happen inside
    // Publish itself.
    VornBus::Publish(std::make_shared<LevelEvents::OnLevelLoad>());
    EXPECT_EQ(DataView::Data().SurvivorCount, c.expected);
    manager->Dispose();
  }
}

TEST_F(LevelManagerTest, ALoadRunsShowLoadStartInlevelHideInThatOrder) {
  view->levelDatas = {{0, "RedGreenLight"}, {1, "Level1"}};
  DataView::Data().LevelOrder = {0, 1};
  MakeManager();
  manager->Initialize();
  ASSERT_TRUE(RunUntilTransitionOff());

  // "Inlevel" comes while "show" is still on, and the rewarded ad is asked for once "hide" is playing.
  const Journal expected{"context 7 [idle, off]", "load center [show]",    "start 0 redgreenlight [show]",
                         "context 5 [show]",      "first rewarded [hide]", "load center [hide, off]"};
  EXPECT_EQ(journal, expected);
  EXPECT_TRUE(SceneUtils::IsSceneLoaded("RedGreenLight"));
  EXPECT_EQ(VornContext::ActiveGameContexts(), std::vector<GameContext>{GameContext::Inlevel});

  // The next level: the rewarded ad is asked for on the first load only.
  journal.clear();
  // Two levels are listed, so 3 wraps to 3 % 2 = 1 and loads Level1, while the start event still
  // carries the unwrapped 3.
  DataView::Data().CurrentLevel = 3;  // position 1
  VornBus::Publish(std::make_shared<LevelEvents::OnLevelLoad>());
  ASSERT_TRUE(RunUntilTransitionOff());
  EXPECT_EQ(ads->firstLoads, 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "start 3 level1 [show]"), 1);
  EXPECT_TRUE(SceneUtils::IsSceneLoaded("Level1"));
  EXPECT_EQ(manager->PreviousLevelIndex(), 1);
}

TEST_F(LevelManagerTest, JustUnloadCallsItsCompletionOnceTheSceneIsGone) {
  MakeManager();
  manager->Initialize();
  ASSERT_TRUE(RunUntilTransitionOff());
  ASSERT_TRUE(SceneUtils::IsSceneLoaded("Level0"));
  journal.clear();

  int calls = 0;
  bool goneAtCall = false;
  auto unload = std::make_shared<LevelEvents::OnLevelJustUnload>();
  // Ten levels are listed, so 10 % 10 = 0 names the loaded Level0.
  unload->levelIndex = 10;  // the same level one season later
  unload->OnCompleteCallback = [&] {
    ++calls;
    goneAtCall = !SceneUtils::IsSceneLoaded("Level0");
  };
  VornBus::Publish(unload);
  // The unload takes frames to finish, so the callback must not have run by the time Publish
  // returns.
  EXPECT_EQ(calls, 0);
  Player::RunFor(0.5);
  EXPECT_EQ(calls, 1);
  EXPECT_TRUE(goneAtCall);
  EXPECT_EQ(VornContext::CurrentContextType(), GameContext::Inlevel);  // the context is not touched
  EXPECT_TRUE(journal.empty());  // no transition, no start
}

// Level2 comes in through the transition and Level3 is then added without it. The unload must
// remove Level2, although CurrentLevel already says 3.
TEST_F(LevelManagerTest, JustLoadAndTheTransitionUnloadWork) {
  MakeManager();
  DataView::Data().CurrentLevel = 2;
  manager->Initialize();
  ASSERT_TRUE(RunUntilTransitionOff());
  journal.clear();

  DataView::Data().CurrentLevel = 3;
  bool loaded = false;
  auto justLoad = std::make_shared<LevelEvents::OnLevelJustLoad>();
  justLoad->OnCompleteCallback = [&] {
    loaded = true;
    Note("loaded");
  };
  VornBus::Publish(justLoad);
  ASSERT_TRUE(Player::RunUntil([&] { return loaded; }, 2.0));
  // The direct load publishes the start, then the context, and only then calls back, with the
  // transition off throughout.
  EXPECT_EQ(journal, (Journal{"start 3 level3 [hide, off]", "context 5 [hide, off]", "loaded [hide, off]"}));
  ASSERT_TRUE(SceneUtils::IsSceneLoaded("Level3"));

  // The unload through the transition takes the level of the last transition load.
  journal.clear();
  VornBus::Publish(std::make_shared<LevelEvents::OnLevelUnload>());
  ASSERT_TRUE(RunUntilTransitionOff());
  EXPECT_EQ(journal, (Journal{"context 7 [hide, off]", "unload center [show]", "context 1 [show]",
                              "unload center [hide, off]"}));
  EXPECT_FALSE(SceneUtils::IsSceneLoaded("Level2"));
  EXPECT_TRUE(SceneUtils::IsSceneLoaded("Level3"));
}

// No scene called "Nowhere" is registered, so the load stops halfway: the context stays
// Transition, the object stays on and no ad is requested. The manager must still drop its loading
// state, or the second load would be ignored.
TEST_F(LevelManagerTest, AMissingLevelSceneIsALoggedFailureAndTheNextLoadIsTaken) {
  view->levelDatas = {{0, "Nowhere"}, {1, "Level1"}};
  DataView::Data().LevelOrder = {0, 1};
  MakeManager();
  Log::Capture capture;
  manager->Initialize();
  Player::RunFor(2.0);
  EXPECT_EQ(capture.Count(Log::Level::Error, "Failed to load scene: "), 1);
  EXPECT_EQ(VornContext::CurrentContextType(), GameContext::Transition);
  EXPECT_TRUE(view->transitionObj->activeSelf());
  EXPECT_EQ(ads->firstLoads, 0);

  DataView::Data().CurrentLevel = 1;
  VornBus::Publish(std::make_shared<LevelEvents::OnLevelLoad>());
  ASSERT_TRUE(RunUntilTransitionOff());
  EXPECT_TRUE(SceneUtils::IsSceneLoaded("Level1"));
  // An ignored load logs a warning, so zero warnings shows that the second one was accepted at
  // once.
  EXPECT_EQ(capture.Count(Log::Level::Warning), 0);
}

TEST_F(LevelManagerTest, ASecondLoadWhileOneIsUnderWayIsIgnored) {
  MakeManager();
  Log::Capture capture;
  manager->Initialize();
  Player::RunFor(0.3);  // show still playing
  VornBus::Publish(std::make_shared<LevelEvents::OnLevelLoad>());
  ASSERT_TRUE(RunUntilTransitionOff());
  // Extra time after the first load, so that a second load which was queued instead of dropped
  // would show up in the counts below.
  Player::RunFor(1.0);
  EXPECT_EQ(capture.Count(Log::Level::Warning, "already loading"), 1);
  EXPECT_EQ(std::count(journal.begin(), journal.end(), "start 0 level0 [show]"), 1);
  EXPECT_EQ(SceneLoader::sceneCount(), 2);  // the game scene and one level
}

TEST_F(LevelManagerTest, ALoadDuringTheHideEndsTheHideWatch) {
  MakeManager();
  manager->Initialize();
  // The ad request is the journal's sign that "hide" has begun, so the next wait is measured from
  // there.
  ASSERT_TRUE(Player::RunUntil([this] { return !journal.empty() && journal.back() == "first rewarded [hide]"; }, 5.0));
  Player::RunFor(0.2);  // hide half played

  DataView::Data().CurrentLevel = 1;
  VornBus::Publish(std::make_shared<LevelEvents::OnLevelLoad>());
  ASSERT_TRUE(RunUntilTransitionOff());

  // The first hide never finished: its follow-up neither turned the transition off under the new
  // show nor published a centre.
  const Journal expected{"context 7 [idle, off]", "load center [show]",    "start 0 level0 [show]",
                         "context 5 [show]",      "first rewarded [hide]", "context 7 [hide]",
                         "load center [show]",    "start 1 level1 [show]", "context 5 [show]",
                         "load center [hide, off]"};
  EXPECT_EQ(journal, expected);
}

TEST_F(LevelManagerTest, TheContainerHoldsTheManagerAndDisposingItStopsTheTransition) {
  auto* installer = SceneLoader::GetSceneByName("GameScene")->CreateSceneObject("Installer")->AddComponent<LevelInstaller>();
  // The null entry checks that Configure passes over an empty slot and still registers the view
  // after it.
  installer->registerModules = {nullptr, view};
  Platform::DI::ScopeBuilder builder;
  builder.RegisterInstance<Vorn::SDK::Ad::IAdService>(ads);
  installer->Configure(builder);
  auto scope = builder.Build();

  auto levelManager = scope->Resolve<ILevelManager>();
  EXPECT_EQ(scope->Resolve<LevelView>().get(), view);
  levelManager->SetSubscriptions();
  // Ten levels are listed, so 13 % 10 = 3.
  DataView::Data().CurrentLevel = 13;
  EXPECT_EQ(levelManager->ModdedLevelIndex(), 3);
  levelManager->Initialize();
  Player::RunFor(0.2);
  // Comes 0.2 seconds into the half-second "show". The two seconds that follow would be enough for
  // the whole load, so a journal with one entry proves that disposing the scope also stopped the
  // manager's pending work.
  scope->Dispose();
  Player::RunFor(2.0);
  EXPECT_EQ(journal, (Journal{"context 7 [idle, off]"}));
  // Nothing is left to start "hide", so the animator stays in the state it had when the scope was
  // disposed.
  EXPECT_TRUE(animator->CurrentStateNow(0).IsName("show"));
  EXPECT_FALSE(SceneUtils::IsSceneLoaded("Level3"));
}

}  // namespace
