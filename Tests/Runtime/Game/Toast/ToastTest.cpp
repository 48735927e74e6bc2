/*
 * Drives the toast queue from the bus to the screen: a published text reaches the manager, which
 * puts it on one of the view's items, and a recorder on that item logs what it carried when it was
 * switched on. The fixture keeps the manager, the container and the log between calls. A test
 * calls StartGame to connect a view, sends texts, steps the player loop and compares the log.
 * Pacing is measured on the scaled clock, so the number of steps and the time scale decide what
 * may be shown.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Animation/Animator.h"
#include "Platform/DI/ScopeBuilder.h"
#include "Platform/DI/LifetimeScope.h"
#include "Platform/Loop/Player.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Time/Time.h"
#include "Platform/UI/Text.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Events/IGEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Component/IGNotification/IGNotiManager.h"
#include "Runtime/Game/Component/IGNotification/IGNotiView.h"
#include "Runtime/Game/Component/IGNotification/IGPresenter.h"

using namespace Vorn::Game::Component::IGNotification;
using Platform::Player;
using Vorn::Events::IGEvents;
using Vorn::Events::VornBus;

namespace {

struct Shown {
  int item;
  std::string text;
  double at;  // scaled seconds since the first send
};

// Notes every time its toast item is switched on, with the text it then carries.
class ShowRecorder : public Platform::Component {
 public:
  // Both pointers are borrowed: the log is the fixture's vector and the text sits on a child of
  // the same item.
  ShowRecorder(int i, std::vector<Shown>* into, const Platform::UI::Text* from) : index(i), log(into), text(from) {}
  // The text is read at the moment of activation, so the message must be written before the item
  // is switched on; the other order would log the previous text.
  void OnActivated() override { log->push_back({index, text->text(), Platform::Time::time()}); }

 private:
  int index;
  std::vector<Shown>* log;
  const Platform::UI::Text* text;
};

class ToastTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Player::Reset();
    VornBus::ResetForTests();
    Vorn::Data::DataView::Clear();
    // The pacing test asks layer 0 for "play", so the state names here must match what a toast
    // item plays.
    controller->layers.push_back({"base", {{"idle", 1}, {"play", 2}}, "idle", 1, {}});
    manager = std::make_shared<IGNotiManager>();
    // Runs after the global resets above, so that nothing it sets up is wiped by them.
    manager->Initialize();
  }
  void TearDown() override {
    scope.reset();
    manager.reset();
    Player::Reset();
    VornBus::ResetForTests();
  }

  // The game scene's toast view with `count` items, handed to the manager by its presenter.
  void StartGame(int count) {
    Platform::Scene* scene = Platform::SceneLoader::CreateSceneObject("Toasts")->scene();
    Platform::SceneObject* root = scene->CreateSceneObject("Toasts");
    view = root->AddComponent<IGNotiView>();
    for (int i = 0; i < count; ++i) {
      Platform::SceneObject* object = scene->CreateSceneObject("Toast" + std::to_string(i), root->transform());
      auto* item = object->AddComponent<IGNotiItem>();
      item->message = scene->CreateSceneObject("Text", object->transform())->AddComponent<Platform::UI::Text>();
      item->animator = object->AddComponent<Platform::Animator>(controller);
      object->AddComponent<ShowRecorder>(i, &shown, item->message.get());
      // Switched off only after the recorder is attached, so that showing the toast later is a
      // real activation and gets logged.
      object->SetActive(false);
      view->notifications.push_back(item);
    }
    Platform::DI::ScopeBuilder builder;
    // Registers the fixture's own manager, so the presenter works on the same queue that the tests
    // read through MessageList.
    builder.RegisterInstance<IIGNotiManager>(manager);
    view->Register(builder);
    scope = builder.Build();
    scope->Resolve<IGPresenter>()->Initialize();
    shown.clear();  // the items' own creation
  }

  static void Send(const std::string& text) { VornBus::Publish(IGEvents::SEND_INGAME_NOTI, text); }

  std::shared_ptr<Platform::AnimatorController> controller = std::make_shared<Platform::AnimatorController>();
  std::shared_ptr<IGNotiManager> manager;
  std::shared_ptr<Platform::DI::LifetimeScope> scope;
  IGNotiView* view = nullptr;
  std::vector<Shown> shown;
};

struct PacingCase {
  const char* name;
  int items;
  std::vector<std::pair<double, std::string>> sends;  // scaled seconds after the first send, text
  std::vector<std::pair<int, std::string>> expected;  // item, text, in the order shown
};

TEST_F(ToastTest, ToastsGoUpOnePerIntervalInOrderOnTheItemsInTurn) {
  const std::vector<PacingCase> cases{
      {"three in one frame", 3, {{0, "A"}, {0, "B"}, {0, "C"}}, {{0, "A"}, {1, "B"}, {2, "C"}}},
      {"two items wrap", 2, {{0, "A"}, {0, "B"}, {0, "C"}}, {{0, "A"}, {1, "B"}, {0, "C"}}},
      // Texts arriving faster than the interval must not push the waiting ones back.
      {"steady stream", 3, {{0, "A"}, {0.1, "B"}, {0.2, "C"}, {0.3, "D"}, {0.4, "E"}},
       {{0, "A"}, {1, "B"}, {2, "C"}, {0, "D"}, {1, "E"}}},
  };
  const double frame = Player::frameDelta();
  for (const PacingCase& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework runs SetUp and TearDown once per test, so each case repeats them by hand to
    // get a new manager and view.
    TearDown();
    SetUp();
    StartGame(c.items);
    const double start = Platform::Time::time();
    // Sends must be listed in time order, as this index only moves forward. The 1e-6 lets a frame
    // that lands a hair below the due time still send.
    std::size_t next = 0;
    // Three seconds must outlast the longest case: five toasts need four full intervals.
    while (Platform::Time::time() - start < 3.0) {
      while (next < c.sends.size() && Platform::Time::time() - start + 1e-6 >= c.sends[next].first) Send(c.sends[next++].second);
      Player::Step();
    }
    ASSERT_EQ(shown.size(), c.expected.size());
    for (std::size_t i = 0; i < shown.size(); ++i) {
      EXPECT_EQ(shown[i].item, c.expected[i].first) << i;
      EXPECT_EQ(shown[i].text, c.expected[i].second) << i;
      // The first toast is measured from the start, later ones from the toast before.
      const double gap = shown[i].at - (i == 0 ? start : shown[i - 1].at);
      if (i > 0) {
        EXPECT_GE(gap, IGNotiManager::kToastInterval - 1e-4) << i;
        // The queue moves on whole frames, so a toast may come up to one frame after the interval
        // ends, but not before it.
        EXPECT_LE(gap, IGNotiManager::kToastInterval + frame + 1e-4) << i;
      } else {
        EXPECT_NEAR(gap, 0.0, 1e-9);
      }
    }
    EXPECT_TRUE(manager->MessageList().empty());
    EXPECT_TRUE(view->notifications[c.expected.back().first]->animator->CurrentStateNow(0).IsName("play"));
  }
}

TEST_F(ToastTest, TheShownToastIsDrawnOnTopOfTheOthers) {
  StartGame(3);
  Send("A");
  // Lets the interval after "A" run out, so that "B" goes up inside Send, with no step before the
  // checks.
  Player::RunFor(0.4);
  Send("B");
  // Three items have sibling indices 0 to 2; item 1 moves to 2, the last place, which is drawn
  // last.
  EXPECT_EQ(view->notifications[1]->transform()->GetSiblingIndex(), 2);
  EXPECT_EQ(view->notifications[1]->message->text(), "B");
}

TEST_F(ToastTest, TextsBeforeTheViewAreDroppedAndAStoppedClockHoldsTheRest) {
  Send("lost");
  StartGame(2);
  Player::RunFor(0.5);
  EXPECT_TRUE(shown.empty());

  Send("A");
  Send("B");
  Platform::Time::SetTimeScale(0);
  // "A" went up before the clock stopped. With scaled time at rest the interval never ends, so "B"
  // stays queued however long the loop runs.
  Player::RunFor(2.0);
  EXPECT_EQ(shown.size(), 1u);
  EXPECT_EQ(manager->MessageList(), std::vector<std::string>{"B"});
  Platform::Time::SetTimeScale(1);
  Player::RunFor(0.5);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1].text, "B");
}

}  // namespace
