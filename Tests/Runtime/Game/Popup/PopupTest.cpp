/*
 * Runs the popup view, presenter and service together in a scene built in code, and steers them by
 * publishing show and hide messages on the bus. StartGame loads the scene, sets the main menu
 * context, builds the container and starts the presenter; tests then read the service's popup map,
 * its per-level queues and flags, and the context stack. Popups with a scene of their own arrive
 * only after some frames, so those tests run the player until the popup is there. Bus, contexts,
 * data and player are global and are reset around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/DI/ScopeBuilder.h"
#include "Platform/DI/LifetimeScope.h"
#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/UI/Button.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Events/PopupEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Component/Popup/IPopupService.h"
#include "Runtime/Game/Component/Popup/Popup.h"
#include "Runtime/Game/Component/Popup/PopupLifeTimeScope.h"
#include "Runtime/Game/Component/Popup/PopupPresenter.h"
#include "Runtime/Game/Component/Popup/PopupView.h"
#include "Runtime/Game/Scene/PopupSceneBuilder.h"
#include "Runtime/Utils/SceneUtils.h"
#include "Runtime/Game/Context/VornContext.h"

using namespace Vorn::Game::Component::Popup;
using Platform::Player;
using Platform::SceneLoader;
using Platform::UI::Button;
using Vorn::Context::GameContext;
using Vorn::Events::PopupEvents;
using Vorn::Events::VornBus;
namespace Log = Platform::Log;

namespace {

// Describes one popup to build. Popups are inactive unless the setup says otherwise.
struct PopupSetup {
  std::string name;
  GameContext type;
  int level;
  bool active = false;
};

// Builds a popup with a single close button as its child; a null parent puts it at the root of the
// scene. The returned pointer is good only while the popup's scene object lives.
Popup* AddPopup(Platform::Scene& scene, Platform::Transform* parent, const PopupSetup& setup, bool isScenePopup) {
  Platform::SceneObject* object = scene.CreateSceneObject(setup.name, parent);
  auto* popup = object->AddComponent<Popup>();
  popup->popupType = setup.type;
  popup->level = setup.level;
  popup->isScenePopup = isScenePopup;
  Platform::SceneObject* close = scene.CreateSceneObject(setup.name + "Close", object->transform());
  popup->closeButtons.push_back(close->AddComponent<Button>());
  object->SetActive(setup.active);
  return popup;
}

class PopupTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Reset();
    SceneLoader::Register("ShopScene", [this](Platform::Scene& s) {
      // Counts how often the scene is built, which tells a repeated show request from a repeated
      // load.
      ++shopLoads;
      // Unlike the game scene's popups this one has no parent, is marked as a scene popup and is
      // active as soon as it is built.
      AddPopup(s, nullptr, {"Shop", GameContext::ShopPanel, 1, true}, true);
    });
  }
  void TearDown() override {
    // The container goes first, while the player, bus and contexts its objects were using are
    // still in place.
    scope.reset();
    Reset();
  }
  // Called before and after each test, so that a test neither inherits global state nor leaves any
  // behind.
  static void Reset() {
    Player::Reset();
    VornBus::ResetForTests();
    Vorn::Data::DataView::Clear();
    Vorn::Context::VornContext::ResetForTests();
  }

  // The game scene: the popup view with these popups below it, its container built and started.
  void StartGame(const std::vector<PopupSetup>& popups) {
    // The popup list is captured by copy, because the loader keeps this builder and must not
    // depend on the caller's vector.
    SceneLoader::Register("Game", [this, popups](Platform::Scene& s) {
      Platform::SceneObject* root = s.CreateSceneObject("Popups");
      view = root->AddComponent<PopupView>();
      // Links a popup type to the scene that holds it. A show request for the shop, which is not
      // in the game scene, loads ShopScene; a type with neither a popup nor an entry here is
      // refused.
      view->popups = {{GameContext::ShopPanel, "ShopScene"}};
      // Keeps the order of the setups, so byName[i] in a test is entry i of the list passed in.
      for (const PopupSetup& setup : popups) byName.push_back(AddPopup(s, root->transform(), setup, false));
    });
    // The builder above sets view, so the scene has to be loaded before view registers itself with
    // the container.
    SceneLoader::LoadScene("Game");
    // Becomes the bottom entry of the context stack, on which shown popups are pushed.
    Vorn::Context::VornContext::CreateContext(GameContext::MainMenu);
    Platform::DI::ScopeBuilder builder;
    view->Register(builder);
    scope = builder.Build();
    service = scope->Resolve<IPopupService>();
    scope->Resolve<PopupPresenter>()->Initialize();
  }

  static void Show(GameContext type) { VornBus::Publish(PopupEvents::SHOW_POPUP, type); }
  static void Hide(GameContext type) { VornBus::Publish(PopupEvents::HIDE_POPUP, type); }
  bool Active(int index) const { return byName[index]->sceneObject()->activeSelf(); }
  // True when the shop is registered with a live popup and level 1, the shop's level, is marked
  // visible. The map is checked first so that the level flag is not read before the popup has
  // arrived. Index 1 exists because the Skin popup, at level 2, makes the lists three entries
  // long.
  bool ShopShown() const {
    auto found = service->Popups().find(GameContext::ShopPanel);
    return found != service->Popups().end() && found->second.first && service->IsPopupVisible()[1];
  }

  PopupView* view = nullptr;
  std::vector<Popup*> byName;
  std::shared_ptr<Platform::DI::LifetimeScope> scope;
  std::shared_ptr<IPopupService> service;
  int shopLoads = 0;
};

// Tests refer to these by index. Entries 1 and 2 share level 1 and so compete for it, entry 0 is
// alone on level 2, entry 3 repeats the type of entry 1, and entry 4 is the one that starts
// active.
const std::vector<PopupSetup> kGamePopups{
    {"Skin", GameContext::SkinPanel, 2},       {"Settings", GameContext::SettingsPanel, 1},
    {"Success", GameContext::Success, 1},      {"SettingsCopy", GameContext::SettingsPanel, 0},
    {"Gold", GameContext::IAPGoldPopup, 0, true},
};

TEST_F(PopupTest, PopupsAnnouncedBeforeTheSubscriptionAreRegisteredInactiveOnesIncluded) {
  StartGame(kGamePopups);
  const PopupMap& popups = service->Popups();
  // Five popups but four types, since SettingsCopy repeats the Settings type.
  ASSERT_EQ(popups.size(), 4u);
  EXPECT_EQ(popups.at(GameContext::SkinPanel).second, 2);
  EXPECT_EQ(popups.at(GameContext::IAPGoldPopup).second, 0);
  // The first popup of a type keeps it; the second stays unbound.
  EXPECT_EQ(popups.at(GameContext::SettingsPanel).first.get(), byName[1]);
  EXPECT_EQ(byName[1]->closeButtons[0]->onClick().ListenerCount(), 1);
  EXPECT_EQ(byName[3]->closeButtons[0]->onClick().ListenerCount(), 0);
  // Registering a level-2 popup first gives each level list three free, empty entries.
  EXPECT_EQ(service->IsPopupVisible(), (std::vector<bool>{false, false, false}));
  EXPECT_EQ(service->CommandQueueLeveled().size(), 3u);
}

TEST_F(PopupTest, ShowsOfOneLevelQueueAndHidingRunsTheNextAtOnce) {
  StartGame(kGamePopups);
  Show(GameContext::SettingsPanel);
  Show(GameContext::Success);
  Show(GameContext::SkinPanel);  // another level: visible together
  EXPECT_TRUE(Active(1));
  EXPECT_FALSE(Active(2));
  EXPECT_TRUE(Active(0));
  // Only the waiting Success popup is in the queue; Settings, already on screen, no longer counts.
  EXPECT_EQ(service->CommandQueueLeveled()[1].size(), 1u);
  // Skin was the last popup really shown. Success is still waiting and has not pushed its context.
  EXPECT_EQ(Vorn::Context::VornContext::CurrentContextType(), GameContext::SkinPanel);

  byName[1]->closeButtons[0]->Click();  // the close button hides through the service
  EXPECT_FALSE(Active(1));
  EXPECT_TRUE(Active(2));
  // The flag stays set because Success took over level 1 within the same click, with no frame run
  // in between.
  EXPECT_TRUE(service->IsPopupVisible()[1]);
  EXPECT_TRUE(service->CommandQueueLeveled()[1].empty());
  EXPECT_EQ(Vorn::Context::VornContext::CurrentContextType(), GameContext::Success);

  Hide(GameContext::Success);
  EXPECT_FALSE(Active(2));
  EXPECT_FALSE(service->IsPopupVisible()[1]);
  // Skin sits on level 2, so emptying level 1 does not touch it.
  EXPECT_TRUE(Active(0));
}

TEST_F(PopupTest, ShowPushesTheContextAndHidePopsTheTop) {
  using Vorn::Context::VornContext;
  StartGame(kGamePopups);
  Show(GameContext::SettingsPanel);
  EXPECT_EQ(VornContext::ActiveGameContexts(), (std::vector<GameContext>{GameContext::MainMenu, GameContext::SettingsPanel}));
  Hide(GameContext::SettingsPanel);
  EXPECT_EQ(VornContext::ActiveGameContexts(), (std::vector<GameContext>{GameContext::MainMenu}));
  // Leaving for the main menu first: the hide finds a single entry and leaves it.
  Show(GameContext::Success);
  VornContext::CreateContext(GameContext::MainMenu);
  Hide(GameContext::Success);
  EXPECT_EQ(VornContext::ActiveGameContexts(), (std::vector<GameContext>{GameContext::MainMenu}));
}

TEST_F(PopupTest, UnknownTypesAndNegativeLevelsAreRefusedWithAWarning) {
  std::vector<PopupSetup> popups = kGamePopups;
  popups.push_back({"Broken", GameContext::Cauldron, -1});
  // Set up before StartGame, because the error about the negative level is logged while the popups
  // are being registered.
  Log::Capture log;
  StartGame(popups);
  EXPECT_EQ(log.Count(Log::Level::Error, "Cauldron has the negative level -1"), 1);
  EXPECT_FALSE(service->Popups().count(GameContext::Cauldron));

  // Cauldron was turned away for its level and Race was never there; neither has a scene to load,
  // so both must end the same way.
  for (GameContext type : {GameContext::Cauldron, GameContext::Race}) {
    Show(type);
    Hide(type);
  }
  // Leaves time for a scene load to show itself, in case a refused request had started one.
  Player::RunFor(0.2);
  // Two per type: one for the show and one for the hide.
  EXPECT_EQ(log.Count(Log::Level::Warning, "Popup of type Cauldron is not registered."), 2);
  EXPECT_EQ(log.Count(Log::Level::Warning, "Popup of type Race is not registered."), 2);
  EXPECT_TRUE(service->ScenePopups().empty());
  EXPECT_EQ(SceneLoader::sceneCount(), 1);
  EXPECT_EQ(service->IsPopupVisible(), (std::vector<bool>{false, false, false}));
}

TEST_F(PopupTest, AScenePopupLoadsOnceShowsItselfAndUnloadsOnHide) {
  StartGame(kGamePopups);
  Show(GameContext::ShopPanel);
  Show(GameContext::ShopPanel);
  Show(GameContext::ShopPanel);
  ASSERT_TRUE(Player::RunUntil([this] { return ShopShown(); }, 2.0));
  // Runs on after the shop has appeared, so that a second load caused by the repeated requests
  // would be counted.
  Player::RunFor(0.2);
  EXPECT_EQ(shopLoads, 1);
  // The repeated shows must leave no command behind; one left here would bring the shop back after
  // the hide.
  EXPECT_TRUE(service->CommandQueueLeveled()[1].empty());
  EXPECT_EQ(Vorn::Context::VornContext::CurrentContextType(), GameContext::ShopPanel);

  Hide(GameContext::ShopPanel);
  // The service forgets the popup at once, while the scene itself takes some frames to unload,
  // hence the wait below.
  EXPECT_FALSE(service->Popups().count(GameContext::ShopPanel));
  EXPECT_FALSE(service->ScenePopups().count(GameContext::ShopPanel));
  EXPECT_FALSE(service->IsPopupVisible()[1]);
  ASSERT_TRUE(Player::RunUntil([] { return !Vorn::Utils::SceneUtils::IsSceneLoaded("ShopScene"); }, 2.0));

  Show(GameContext::ShopPanel);  // asked again: a fresh load and a fresh instance
  ASSERT_TRUE(Player::RunUntil([this] { return ShopShown(); }, 2.0));
  EXPECT_EQ(shopLoads, 2);
}

TEST_F(PopupTest, AScenePopupWaitingBehindAnotherOfItsLevelIsActiveButNotShown) {
  StartGame(kGamePopups);
  Show(GameContext::SettingsPanel);
  Show(GameContext::ShopPanel);
  // Waits for registration only, because Settings holds level 1 and the shop cannot be shown yet.
  ASSERT_TRUE(Player::RunUntil([this] { return service->Popups().count(GameContext::ShopPanel) > 0; }, 2.0));
  Popup* shop = service->Popups().at(GameContext::ShopPanel).first.get();
  // The popup was built active, so the active state alone does not say that it is being shown; its
  // command is still in the queue.
  EXPECT_TRUE(shop->sceneObject()->activeSelf());
  EXPECT_EQ(service->CommandQueueLeveled()[1].size(), 1u);
  Hide(GameContext::SettingsPanel);
  EXPECT_TRUE(ShopShown());
}

TEST_F(PopupTest, AScenePopupsCloseBindingsAreReleasedWhenItIsDestroyed) {
  StartGame(kGamePopups);
  // A close button that outlives the popup: once the popup is gone it must not hide anything.
  SceneLoader::Register("ShopScene", [this](Platform::Scene& s) {
    ++shopLoads;
    Popup* popup = AddPopup(s, nullptr, {"Shop", GameContext::ShopPanel, 1, true}, true);
    // Borrows the Gold popup's close button, which lives in the game scene and so survives the
    // unloading of the shop scene.
    popup->closeButtons.push_back(byName[4]->closeButtons[0]);
  });
  Button* shared = byName[4]->closeButtons[0].get();
  // Compared as a difference, since Gold's own close binding is already on this button.
  const int before = shared->onClick().ListenerCount();

  Show(GameContext::ShopPanel);
  ASSERT_TRUE(Player::RunUntil([this] { return ShopShown(); }, 2.0));
  EXPECT_EQ(shared->onClick().ListenerCount(), before + 1);
  Hide(GameContext::ShopPanel);
  ASSERT_TRUE(Player::RunUntil([] { return !Vorn::Utils::SceneUtils::IsSceneLoaded("ShopScene"); }, 2.0));
  EXPECT_EQ(shared->onClick().ListenerCount(), before);

  // Settings now holds level 1, the level the shop had. A shop binding left on the button would
  // show as a warning or as a lost level flag.
  Show(GameContext::SettingsPanel);
  Log::Capture log;
  byName[4]->sceneObject()->SetActive(true);
  shared->Click();  // the gold popup's own binding only
  EXPECT_EQ(log.Count(Log::Level::Warning), 0);
  EXPECT_TRUE(service->IsPopupVisible()[1]);
}

// A view of a popup scene whose presenter notes when its scope starts it and when it ends it.
struct ScopeNotes {
  int started = 0;
  int disposed = 0;
};
// Writes its counts through a pointer to notes owned by the test, because they are read after the
// presenter has been disposed along with its scene.
class NotingPresenter : public Platform::DI::IInitializable, public Platform::DI::IDisposable {
 public:
  explicit NotingPresenter(ScopeNotes* into) : notes(into) {}
  void Initialize() override { ++notes->started; }
  void Dispose() override { ++notes->disposed; }

 private:
  ScopeNotes* notes;
};
class NotingView : public Vorn::Game::RegisterModule {
 public:
  explicit NotingView(ScopeNotes* into) : notes(into) {}
  void Register(Platform::DI::ScopeBuilder& builder) override {
    builder.RegisterComponent(*this);
    // As an entry point the presenter is started by the container without anyone resolving it. The
    // factory reads notes through this view, so the view has to be alive when the container is
    // built.
    builder.RegisterEntryPoint<NotingPresenter>(Platform::DI::Lifetime::Singleton, [this](Platform::DI::Resolver&) {
      return std::make_shared<NotingPresenter>(notes);
    });
  }

 private:
  ScopeNotes* notes;
};

TEST_F(PopupTest, APopupScenesContainerLivesAsLongAsItsScene) {
  StartGame(kGamePopups);
  ScopeNotes notes;
  // Must be set before the shop scene loads, because its container looks up what it lacks, such as
  // IPopupService, in this parent.
  PopupLifeTimeScope::SetParentScope(scope);
  SceneLoader::Register("ShopScene", [&notes](Platform::Scene& s) {
    auto made = Vorn::Game::Scene::PopupSceneBuilder::CreateRoot(s, "Shop", GameContext::ShopPanel, 1);
    // The null entry checks that an empty module slot is passed over and the module after it still
    // registers.
    made.lifetimeScope->registerModules = {nullptr, made.root->AddComponent<NotingView>(&notes)};
  });
  Show(GameContext::ShopPanel);
  ASSERT_TRUE(Player::RunUntil([this] { return ShopShown(); }, 2.0));
  EXPECT_EQ(notes.started, 1);
  PopupLifeTimeScope* lifetime = service->Popups().at(GameContext::ShopPanel).first->sceneObject()->Get<PopupLifeTimeScope>();
  EXPECT_NE(lifetime->Container()->Resolve<IPopupService>(), nullptr);  // resolved from the game scene's container
  Hide(GameContext::ShopPanel);
  ASSERT_TRUE(Player::RunUntil([] { return !Vorn::Utils::SceneUtils::IsSceneLoaded("ShopScene"); }, 2.0));
  // Exactly one disposal, and it comes with the unloading of the scene, while the game scene's
  // container lives on.
  EXPECT_EQ(notes.disposed, 1);
  // The parent is static, so it is cleared here to keep the next test from getting this scope.
  PopupLifeTimeScope::SetParentScope({});
}

}  // namespace
