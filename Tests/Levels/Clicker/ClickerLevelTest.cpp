// The clicker level played through the level framework with the pointer: presses anywhere count, the
// level never ends, its lines reach the error log whatever the logging switch says, a click that finds
// no banana counts nothing, and tearing it down leaves nothing behind.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Levels/Clicker/Banana.h"
#include "Levels/Clicker/ClickerInputManager.h"
#include "Levels/Clicker/ClickerLevelData.h"
#include "Levels/Clicker/ClickerLevelScene.h"
#include "Levels/Clicker/ClickerManager.h"
#include "Levels/Clicker/ClickerScope.h"
#include "Levels/Clicker/ClickerUIManager.h"
#include "Levels/Clicker/ClickerUIView.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/UI/Text.h"
#include "Runtime/Data/DataView.h"
#include "Tests/Levels/DataFaults.h"
#include "Tests/Levels/LevelTest.h"

using namespace Vorn::Game::Levels::Banana;
using Platform::Player;
using Platform::Pointer;
using Platform::SceneLoader;
namespace Log = Platform::Log;

namespace {

// Sends one complete tap. It waits until the queued pointer events are used up, then steps once
// more so that the components can react to the last of them. A wait that runs out is not reported
// here; it shows as a missing click in the caller.
void TapAt(glm::vec2 where) {
  Pointer::Tap(where);
  Player::RunUntil([] { return Pointer::Pending() == 0; }, 1.0);
  Player::Step();
}

// Fixture that plays the clicker and looks at its manager directly. The view belongs to the scene,
// whereas the manager is shared with the scope's container, so the fixture's own reference can
// keep it alive after the scene is gone.
class ClickerLevelTest : public LevelTests::LevelTest {
 protected:
  ClickerLevelTest() : LevelTest(kClickerSceneName, RegisterClickerLevelScene) {}

  // Loads the level and steps until its initializer has run.
  void Load() {
    ASSERT_NO_FATAL_FAILURE(LoadLevel());
    auto* scope = Find<ClickerScope>();
    view = Find<ClickerUIView>();
    ASSERT_TRUE(scope && scope->Container() && view);
    // The container hands out the interface, but the tests need DictionarySize and Score from the
    // concrete class. The cast gives null if another implementation is registered, which the next
    // assertion catches.
    manager = std::dynamic_pointer_cast<ClickerManager>(scope->Container()->Resolve<IClickerManager>());
    ASSERT_TRUE(manager);
    // The dictionary is empty until the initializer has filled it, so its size serves as the sign
    // that the start is complete.
    ASSERT_TRUE(Player::RunUntil([&] { return manager->DictionarySize() > 0; }, 1.0));
  }

  ClickerUIView* view = nullptr;
  std::shared_ptr<ClickerManager> manager;
};

TEST_F(ClickerLevelTest, APressAnywhereCountsOneClickOnTheFirstBanana) {
  Vorn::Data::DataView::Data().IsLoggerEnabled = false;  // the clicker writes its lines all the same
  // The capture opens before Load because the three start lines checked below are written during
  // the load.
  Log::Capture log;
  Load();
  EXPECT_EQ(manager->DictionarySize(), 3u);
  EXPECT_EQ(log.Count(Log::Level::Error, "set dict"), 1);
  EXPECT_EQ(log.Count(Log::Level::Error, "set score"), 1) << "the start sets the score to zero";
  EXPECT_EQ(log.Count(Log::Level::Error, "Clicker initializer"), 1);
  EXPECT_EQ(manager->Score(), 0);

  // Corners far from every banana, and the middle.
  for (const glm::vec2 where : {glm::vec2(10, 10), glm::vec2(1070, 1910), glm::vec2(540, 960)}) TapAt(where);
  // Half a second without input would let a tap that counts twice, or late, show up in the totals.
  Player::RunFor(0.5);

  EXPECT_EQ(manager->Score(), 3);
  EXPECT_EQ(log.Count(Log::Level::Error, "mouse down"), 3);
  EXPECT_EQ(log.Count(Log::Level::Error, "is banana"), 3);
  EXPECT_EQ(log.Count(Log::Level::Error, "Banana clicked "), 3);
  EXPECT_EQ(log.Count(Log::Level::Error, "show plus"), 3);
  // One line from the start plus one for each of the three clicks makes four.
  EXPECT_EQ(log.Count(Log::Level::Error, "set score"), 4);
  // The manager's score is 3 by now, yet the label still reads 0: counting does not touch the
  // text.
  EXPECT_EQ(view->ScoreTxt()->text(), "0") << "the level leaves its texts as set";
  EXPECT_EQ(view->PlusTxt()->text(), "+1");
}

TEST_F(ClickerLevelTest, ThePlayNeverEndsAndPublishesNothing) {
  Load();
  Player::RunFor(1.0);  // the level framework finishes its transition
  // The framework publishes records of its own while loading, so just those added from here on
  // count as the level's.
  const size_t before = harness->Records().size();
  EXPECT_FALSE(harness->RunUntilEnd(60, [] {
    // A new tap is queued once the previous one is used up, which keeps the queue from growing
    // over the sixty seconds.
    if (Pointer::Pending() == 0) Pointer::Tap({540, 960});
  }));
  EXPECT_EQ(harness->EndCount(), 0);
  EXPECT_GT(manager->Score(), 100);
  // Going through the records one by one puts the key of a stray message into the failure, which a
  // comparison of two counts would not do.
  for (size_t i = before; i < harness->Records().size(); ++i) {
    ADD_FAILURE() << "published " << harness->Records()[i].key;
  }
}

TEST_F(ClickerLevelTest, TearingTheLevelDownMidPlayLeavesNothingBehind) {
  Load();
  TapAt({540, 960});
  ASSERT_EQ(manager->Score(), 1);
  // The weak pointer has to be taken before the fixture gives up its own reference. Without that
  // reset the test itself would keep the manager alive and the expiry check could not pass.
  std::weak_ptr<ClickerManager> held = manager;
  manager.reset();
  ASSERT_TRUE(harness->Unload());
  EXPECT_TRUE(held.expired()) << "the scope keeps its managers after the scene";

  Log::Capture log;
  const size_t before = harness->Records().size();
  // A press would make a surviving input manager write its error line, so silence in the capture
  // shows that it stopped with the scene.
  TapAt({540, 960});
  Player::RunFor(3.0);
  EXPECT_EQ(log.Count(Log::Level::Error), 0) << "the input manager still runs";
  EXPECT_EQ(harness->Records().size(), before);
  EXPECT_EQ(harness->EndCount(), 0);
  EXPECT_TRUE(harness->LeftOnBus({"clicker", "banana"}).empty());
}

// A bare stage with one banana, for the count's edge cases.
void BuildOneBanana(Platform::Scene& scene) { scene.CreateSceneObject("Banana")->AddComponent<Banana>(); }

// Builds the manager by hand around one banana, then feeds it objects that must not count: one
// without a banana, a null pointer and a destroyed banana.
TEST_F(ClickerLevelTest, AClickThatFindsNoBananaCountsNothing) {
  SceneLoader::Register("ClickerOneBanana", BuildOneBanana);
  SceneLoader::LoadScene("ClickerOneBanana", Platform::LoadMode::Additive);
  Banana* banana = Find<Banana>();
  ASSERT_TRUE(banana);
  Platform::SceneObject* object = banana->sceneObject();
  Platform::SceneObject* other = SceneLoader::GetSceneByName("ClickerOneBanana")->CreateSceneObject("NotABanana");
  auto ui = std::make_shared<ClickerUIManager>(nullptr);
  auto counter = std::make_shared<ClickerManager>(ui, Bananas{banana});
  // No scope or initializer runs on this bare stage, so the dictionary must be filled by hand
  // before the first click.
  counter->SetDictonary();
  Log::Capture log;

  counter->BananaClicked(object);
  EXPECT_EQ(counter->Score(), 1);
  // The cast gives both list entries the same pointer type; a plain nullptr beside an object
  // pointer would leave the list without a common element type.
  for (Platform::SceneObject* target : {other, static_cast<Platform::SceneObject*>(nullptr)}) {
    counter->BananaClicked(target);
  }
  EXPECT_EQ(counter->Score(), 1);
  // The one line comes from the real banana. The two refused targets must not bring up the plus
  // text either.
  EXPECT_EQ(log.Count(Log::Level::Error, "show plus"), 1);

  // With no banana at all, a press is no click (and no fault).
  ClickerInputManager input(counter, Bananas{});
  input.SentRay();
  EXPECT_EQ(counter->Score(), 1);
  EXPECT_TRUE(log.Contains("there is no banana to click"));

  // A banana destroyed mid-play is no longer counted.
  ClickerInputManager stale(counter, Bananas{banana});
  // The second input manager took its list while the banana was alive, so it now holds an entry
  // whose object is gone. The step after the destruction lets the frame finish before that entry
  // is used.
  object->Destroy();
  Player::Step();
  stale.SentRay();
  counter->BananaClicked(object);
  EXPECT_EQ(counter->Score(), 1);
}

TEST(ClickerLevelDataTest, FaultyValuesAreRefusedWithAnErrorLine) {
  const std::string labels =
      R"("scoreText": {"rect": [540, 1700, 600, 140], "text": "0", "fontSize": 96},
         "plusText": {"rect": [540, 1540, 300, 100], "text": "+1", "fontSize": 72})";
  const std::string camera = R"("camera": {"position": [0, 1.5, -6], "fieldOfView": 60})";
  // Assembles a whole level text in which just the banana list and the radius vary, while the
  // camera and the labels stay valid.
  auto make = [&](const std::string& bananas, const std::string& radius = "0.6") {
    return "{" + camera + ", \"bananas\": " + bananas + ", \"bananaRadius\": " + radius + ", " + labels + "}";
  };
  Log::Capture log;
  // The unchanged template has to parse without an error line first; otherwise the refusals below
  // could stem from the template and not from the fault put into it.
  ASSERT_TRUE(ClickerLevelData::Parse(make(R"([{"name": "B", "position": [0, 0, 0]}])")));
  EXPECT_EQ(log.Count(Log::Level::Error), 0);

  LevelTests::ExpectEachTextRefused<ClickerLevelData>({
      {"not json", "["},
      {"no banana", make("[]")},
      {"twice the same banana", make(R"([{"name": "B", "position": [0, 0, 0]}, {"name": "B", "position": [1, 0, 0]}])")},
      {"short position", make(R"([{"name": "B", "position": [0, 0]}])")},
      {"zero radius", make(R"([{"name": "B", "position": [0, 0, 0]}])", "0")},
  });
}

}  // namespace
