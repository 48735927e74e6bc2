// A small level built on the shared pieces, played through the level framework by the harness.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/DI/ScopeBuilder.h"
#include "Platform/DI/LifetimeScope.h"
#include "Platform/Input/Input.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Loop/Player.h"
#include "Platform/Scene/SceneLoader.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Context/VornContext.h"
#include "Runtime/Game/Levels/Common/LevelConventions.h"
#include "Tools/Autoplay/LevelHarness.h"

using namespace Vorn::Game::Levels::Common;
using Platform::Player;
using Platform::SceneLoader;
using Vorn::Autoplay::LevelHarness;
using Vorn::Events::LevelEvents;
using Vorn::Events::Topic;
using Vorn::Events::VornBus;
using Vorn::Game::Component::Drag::DragMovement;

namespace {

// Both keys share the prefix "conv_events.", by which the tests pick this level's topics out of
// everything left on the bus.
struct TestEvents {
  static constexpr Topic<> PLAYER_STARTED{"conv_events.player_started"};
  static constexpr Topic<bool> LEVEL_COMPLETED{"conv_events.level_completed"};
};

// The installer, the view and the controller all write here, so one list shows the order of calls
// across them. SetUp clears it for every test.
std::vector<std::string> journal;

class TestView : public LevelBehaviour {
 public:
  void Init() { journal.push_back("view.Init"); }
};

class TestController : public LevelBehaviour {
 public:
  Platform::Transform* dragObject = nullptr;
  int updates = 0;

  void Init() {
    journal.push_back("controller.Init");
    // The drag is made here and not in a constructor because dragObject is filled in after the
    // component has been added. MyUpdate uses it unchecked, so Init must come first.
    drag = std::make_unique<DragMovement>(dragObject, -1, 1, -1, 1, 100, 10, DragMovement::MovementType::XY);
  }
  void MyUpdate() {
    ++updates;
    drag->MyUpdate();
    // Called in every update with the pointer down, not just the first; that the start topic goes
    // out once is left to FirstTouch.
    if (Platform::Input::Pressed(0)) touch.CheckFirstTouch();
  }
  // Lends the pointer and keeps the ownership; it is null until Init has run.
  DragMovement* GetDragMovement() { return drag.get(); }

 private:
  std::unique_ptr<DragMovement> drag;
  FirstTouch touch{TestEvents::PLAYER_STARTED};
};

// Gives the base the topic that ends the level and the delay of 1.4, which the test finds again as
// showDelay in the end event.
class TestLevelManager : public ScopedLevelManager {
 public:
  explicit TestLevelManager(Platform::DI::Resolver& r)
      : ScopedLevelManager(TestEvents::LEVEL_COMPLETED, 1.4f), view(r.Resolve<TestView>()) {}
  void Init() override {
    // The view is set up before the base starts its own work, and the journal expects view.Init
    // ahead of controller.Init.
    view->Init();
    ScopedLevelManager::Init();
  }

 private:
  std::shared_ptr<TestView> view;
};

class TestInputManager : public ScopedInputManager<TestController> {
 public:
  TestInputManager() : ScopedInputManager(TestEvents::LEVEL_COMPLETED) {}
};

// The three hooks write their names to the journal, which shows the order in which the scope calls
// them: simple components, controllers, managers. The managers come last because they need what
// the controllers' step registers, as TestLevelManager does when it resolves the view.
class TestInstaller : public LevelScopeInstaller {
 public:
  TestView* view = nullptr;
  TestController* controller = nullptr;

 protected:
  void SimpleComponents(Platform::DI::ScopeBuilder&) override { journal.push_back("SimpleComponents"); }
  void RegisterControllers(Platform::DI::ScopeBuilder& b) override {
    journal.push_back("RegisterControllers");
    RegisterSceneComponent(b, view);
    RegisterSceneComponent(b, controller);
  }
  void RegisterManagers(Platform::DI::ScopeBuilder& b) override {
    journal.push_back("RegisterManagers");
    RegisterManager<TestLevelManager>(b);
    RegisterManager<TestInputManager>(b);
  }
};

class TestScope : public LevelScope {};

// Builds the scene by hand, as the function registered for the level's name. The scope gets its
// installer last, when the view, the controller and the drag object are all in place; the
// installation itself follows in the scope's start phase.
void BuildTestLevel(Platform::Scene& scene) {
  auto* scope = scene.CreateSceneObject("Scope")->AddComponent<TestScope>();
  auto* installer = scene.CreateSceneObject("Installer")->AddComponent<TestInstaller>();
  installer->view = scene.CreateSceneObject("View")->AddComponent<TestView>();
  installer->controller = scene.CreateSceneObject("Player")->AddComponent<TestController>();
  installer->controller->dragObject = scene.CreateSceneObject("Leg")->transform();
  scope->_installer = installer;
}

class ScopedLevelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Player::Reset();
    Vorn::Data::DataView::Clear();
    VornBus::ResetForTests();
    Vorn::Context::VornContext::ResetForTests();
    journal.clear();
    SceneLoader::Register("ConvTestLevel", BuildTestLevel);
  }
  void TearDown() override {
    // The parent scope is static and would otherwise pass from one test to the next.
    LevelScope::SetParentScope(nullptr);
    Player::Reset();
    VornBus::ResetForTests();
    Vorn::Context::VornContext::ResetForTests();
    Vorn::Data::DataView::Clear();
  }
};

TEST_F(ScopedLevelTest, ScopeInstallsInOrderAndTheFirstOfSeveralCompletionsMakesTheOneEnd) {
  // Held in a local until the end of the test, so that the pointer comparison below is made with a
  // living parent.
  auto parent = Platform::DI::ScopeBuilder().Build();
  LevelScope::SetParentScope(parent);
  LevelHarness harness;
  ASSERT_TRUE(harness.Load("ConvTestLevel"));
  Player::Step();  // the scope's start phase

  EXPECT_EQ(journal, (std::vector<std::string>{"SimpleComponents", "RegisterControllers", "RegisterManagers",
                                               "view.Init", "controller.Init"}));
  auto* scope = SceneLoader::FindFirst<TestScope>();
  ASSERT_TRUE(scope && scope->Container());
  EXPECT_EQ(scope->Container()->Parent(), parent.get());

  auto* controller = SceneLoader::FindFirst<TestController>();
  Player::RunFor(0.1);
  EXPECT_GT(controller->updates, 0);

  // Fail comes first and two wins follow. The end must be a single one with the result Fail; if
  // the last completion counted, it would be a win.
  VornBus::Publish(TestEvents::LEVEL_COMPLETED, false);
  VornBus::Publish(TestEvents::LEVEL_COMPLETED, true);
  VornBus::Publish(TestEvents::LEVEL_COMPLETED, true);
  ASSERT_TRUE(harness.RunUntilEnd(1));
  // Half a second more without a single update shows that the input manager has stopped driving
  // the controller.
  const int updatesAtEnd = controller->updates;
  harness.RunFor(0.5);

  ASSERT_EQ(harness.EndCount(), 1);
  EXPECT_EQ(harness.End()->result, LevelEvents::GameResult::Fail);
  EXPECT_FLOAT_EQ(harness.End()->showDelay, 1.4f);
  EXPECT_EQ(controller->updates, updatesAtEnd) << "input goes on after the end";

  ASSERT_TRUE(harness.Unload());
  // Nothing is left because the level itself listened to its three completions, and without a
  // touch the start topic was never published.
  EXPECT_TRUE(harness.LeftOnBus({"conv_events."}).empty());
}

TEST_F(ScopedLevelTest, FirstTouchStartsOnceAndNothingOfTheLevelListensAfterItsUnload) {
  LevelHarness harness;
  ASSERT_TRUE(harness.Load("ConvTestLevel"));
  // Three separate taps, with time between them for the controller to see each one. Three starts
  // would mean that the first touch isn't remembered.
  for (int i = 0; i < 3; ++i) {
    Platform::Pointer::Tap({100, 100});
    Player::RunFor(0.1);
  }
  int starts = 0;
  // The comparison adds 1 for a record of the start topic and 0 for any other.
  for (const auto& record : harness.Records()) starts += record.key == TestEvents::PLAYER_STARTED.key;
  EXPECT_EQ(starts, 1);

  ASSERT_TRUE(harness.Unload());
  VornBus::Publish(TestEvents::LEVEL_COMPLETED, true);  // the managers are gone: the bus keeps it
  const auto left = harness.LeftOnBus({"conv_events."});
  ASSERT_EQ(left.size(), 2u);  // the start topic (nobody in this level listens to it) and the late completion
  // The completion stands first although it was published last, so the list isn't in the order of
  // publishing.
  EXPECT_EQ(left[0], (std::pair<std::string, int>{"conv_events.level_completed", 1}));
  EXPECT_EQ(left[1], (std::pair<std::string, int>{"conv_events.player_started", 1}));
  EXPECT_EQ(harness.EndCount(), 0);
}

}  // namespace
