// The tutorial panels through a container built from their view, and the pointing hand.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Animation/Animator.h"
#include "Platform/DI/ScopeBuilder.h"
#include "Platform/DI/LifetimeScope.h"
#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Runtime/Game/Component/Tutorial/ITutorialService.h"
#include "Runtime/Game/Component/Tutorial/TutorialFocuser.h"
#include "Runtime/Game/Component/Tutorial/TutorialView.h"

namespace {

using namespace Vorn::Game::Component::Tutorial;
using Platform::Player;
using Platform::SceneLoader;
namespace Log = Platform::Log;
namespace UI = Platform::UI;

// Tests of the panels go through Start, which fills the scope; tests of the hand use only the
// focuser and leave it null.
class TutorialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Player::Reset();
    view = SceneLoader::CreateSceneObject("Tutorials")->AddComponent<TutorialView>();
  }
  void TearDown() override {
    // Disposed while the view still exists, before the player is reset; null when the test never
    // called Start.
    if (scope) scope->Dispose();
    scope.reset();
    Player::Reset();
  }

  /// A hidden panel with its text, under the view's object.
  Tutorial Panel(const char* name, TutorialType type) {
    auto* panel = SceneLoader::CreateSceneObject(name, view->transform());
    Tutorial tutorial;
    tutorial.tutorialGO = panel;
    tutorial.tutorialText = panel->AddComponent<UI::Text>();
    tutorial.type = type;
    // Panels begin closed, so a panel found active later was opened by the service.
    panel->SetActive(false);
    return tutorial;
  }

  /// Builds the view's container and runs its start.
  std::shared_ptr<ITutorialService> Start() {
    Platform::DI::ScopeBuilder builder;
    view->Register(builder);
    scope = builder.Build();
    // Gives the container's start-up code its frame, so a test has to fill view->tutorials before
    // it calls Start.
    Player::Step();
    return scope->Resolve<ITutorialService>();
  }

  TutorialView* view = nullptr;
  std::shared_ptr<Platform::DI::LifetimeScope> scope;
};

// Five panels leave three entries: the second Swipe is dropped with a warning, and the type value
// 9 is refused with an error.
TEST_F(TutorialTest, ThePresenterFilesEachPanelUnderItsTypeKeepingTheFirstOfARepeatedType) {
  view->tutorials = {Panel("Stretch", TutorialType::Stretch), Panel("SwipeA", TutorialType::Swipe),
                     Panel("SwipeB", TutorialType::Swipe), Panel("Odd", static_cast<TutorialType>(9)),
                     Panel("Hold", TutorialType::Hold)};
  // Opened before Start, because the panels are filed, and the complaints logged, during it.
  Log::Capture log;
  auto service = Start();

  const auto& panels = service->TutorialDictionary();
  ASSERT_EQ(panels.size(), 3u);
  EXPECT_EQ(panels.at(TutorialType::Stretch).GetTutoName(), "Stretch");
  EXPECT_EQ(panels.at(TutorialType::Swipe).GetTutoName(), "SwipeA");
  EXPECT_EQ(panels.at(TutorialType::Hold).GetTutoName(), "Hold");
  EXPECT_EQ(log.Count(Log::Level::Warning, "SwipeB"), 1);
  EXPECT_EQ(log.Count(Log::Level::Error, "Odd"), 1);
  // A default Tutorial has no panel object to take a name from, so it returns a fixed text.
  EXPECT_EQ(Tutorial{}.GetTutoName(), "Not Assigned");
}

TEST_F(TutorialTest, ClosingTheActivePanelClosesOnlyTheOneOpenedLast) {
  view->tutorials = {Panel("Swipe", TutorialType::Swipe), Panel("Info", TutorialType::Info)};
  auto service = Start();
  auto* swipe = view->tutorials[0].tutorialGO.get();
  auto* info = view->tutorials[1].tutorialGO.get();

  // With no active panel the call does nothing.
  service->CloseActiveTutorial();  // nothing opened yet
  EXPECT_FALSE(swipe->activeSelf());

  service->OpenTutorial(TutorialType::Swipe, "<b>swipe</b>");
  service->OpenTutorial(TutorialType::Info, "read me");
  EXPECT_TRUE(swipe->activeSelf());
  EXPECT_EQ(view->tutorials[0].tutorialText->text(), "<b>swipe</b>");
  EXPECT_TRUE(view->tutorials[0].tutorialText->supportRichText());

  service->CloseActiveTutorial();
  // Opening Info did not close Swipe, and closing the active panel does not fall back to it: only
  // the last opened panel is tracked.
  EXPECT_TRUE(swipe->activeSelf());
  EXPECT_FALSE(info->activeSelf());

  // A type without a panel is logged and changes nothing, the active panel included.
  Log::Capture log;
  service->OpenTutorial(TutorialType::Hold, "hold");
  service->CloseTutorial(TutorialType::Stretch);
  // One error for the failed open and one for the failed close.
  EXPECT_EQ(log.Count(Log::Level::Error), 2);
  // Switched on directly, not through the service. That the next call closes it again shows the
  // service still holds Info as the active panel, even after closing it once and after two failed
  // calls.
  info->SetActive(true);
  service->CloseActiveTutorial();
  EXPECT_FALSE(info->activeSelf());
  EXPECT_TRUE(swipe->activeSelf());
}

// The hand's object: a focuser with the hand's parent (with the hand's animator and the info text).
TutorialFocuser* MakeFocuser(Platform::Scene& scene) {
  auto* root = UI::CreateElement(scene, "TutorialFocuser");
  auto* parent = UI::CreateElement(scene, "HandParent", root);
  auto* hand = UI::CreateElement(scene, "Hand", parent);
  auto controller = std::make_shared<Platform::AnimatorController>();
  Platform::AnimatorLayer layer;
  // The focuser picks the state by name from the click type, as ClickType::Double plays
  // "double_click", so these names must match its own.
  layer.states = {Platform::AnimatorState("idle", 1, true), Platform::AnimatorState("single_click", 1, true),
                  Platform::AnimatorState("double_click", 1, true)};
  controller->layers.push_back(layer);
  hand->sceneObject()->AddComponent<Platform::Animator>(controller);
  auto* info = UI::CreateElement(scene, "Info", parent);
  info->SetSizeDelta({200, 60});
  // A leftover text, so that a focus with an empty text can be seen to clear it.
  info->sceneObject()->AddComponent<UI::Text>()->SetText("old");
  parent->sceneObject()->SetActive(false);
  // Added last, so that the hand's parent, the animator and the text are already there when the
  // component wakes.
  return root->sceneObject()->AddComponent<TutorialFocuser>();
}

// The button is 200 x 100 with its centre at `at`, so its edges lie 100 to either side and 50
// above and below.
UI::Button* MakeButton(const char* name, glm::vec2 at) {
  auto* rect = UI::CreateElement(name);
  rect->SetSizeDelta({200, 100});
  rect->SetScreenPosition(at);
  rect->sceneObject()->AddComponent<UI::Image>();
  return rect->sceneObject()->AddComponent<UI::Button>();
}

TEST_F(TutorialTest, OneFocuserLivesAcrossSceneLoadsAndALaterCopyDestroysItself) {
  TutorialFocuser* second = nullptr;
  SceneLoader::Register("First", [](Platform::Scene& scene) { MakeFocuser(scene); });
  SceneLoader::Register("Second", [&](Platform::Scene& scene) { second = MakeFocuser(scene); });
  SceneLoader::LoadScene("First");
  Player::Step();
  TutorialFocuser* first = TutorialFocuser::instance();
  ASSERT_NE(first, nullptr);
  // A Ref turns false once its object is destroyed, which a raw pointer could not show.
  Platform::Ref<TutorialFocuser> firstRef(first);

  SceneLoader::LoadScene("Second");
  // Taken before the step, since the copy is destroyed by the time the step is over.
  Platform::Ref<TutorialFocuser> secondRef(second);
  Player::Step();
  EXPECT_TRUE(firstRef);
  EXPECT_FALSE(secondRef);
  EXPECT_EQ(TutorialFocuser::instance(), first);
  EXPECT_EQ(first->parentObj()->name(), "HandParent");
}

TEST_F(TutorialTest, FocusMovesTheHandsOnlyListenerToTheNewButtonAndAClickSendsTheHandAway) {
  auto* focuser = MakeFocuser(*SceneLoader::GetActiveScene());
  auto* a = MakeButton("A", {300, 500});
  auto* b = MakeButton("B", {700, 900});
  // A button may carry listeners of its own, so the checks count from this number. It serves for
  // both buttons, as they are made alike.
  const int before = a->onClick().ListenerCount();

  focuser->Focus(a, "", 3, InfoPosition::LeftCenter, 25, ClickType::Single);
  EXPECT_EQ(a->onClick().ListenerCount(), before + 1);
  focuser->Focus(b, "", 4, InfoPosition::LeftCenter, 25, ClickType::Double, 30, 10, 5);
  // The same focus twice must still leave a single listener on B, or one click would be handled
  // twice.
  focuser->Focus(b, "", 4, InfoPosition::LeftCenter, 25, ClickType::Double, 30, 10, 5);
  EXPECT_EQ(a->onClick().ListenerCount(), before);
  EXPECT_EQ(b->onClick().ListenerCount(), before + 1);
  EXPECT_EQ(focuser->localID(), 4);

  auto* parent = focuser->parentObj();
  ASSERT_NE(parent, nullptr);
  EXPECT_TRUE(parent->activeSelf());
  const glm::vec2 at = parent->Get<UI::RectTransform>()->ScreenPosition();
  // The last three arguments of Focus are the turn in degrees and the x and y offsets. The focuser
  // adds 60 and -40 itself, so the hand lands at 700 + 60 + 10 = 770 and 900 - 40 + 5 = 865.
  EXPECT_FLOAT_EQ(at.x, 700 + 60 + 10);
  EXPECT_FLOAT_EQ(at.y, 900 - 40 + 5);
  EXPECT_NEAR(parent->transform()->localEulerAngles().z, 30, 1e-3);
  auto* hand = parent->GetInChildren<Platform::Animator>(true);
  EXPECT_TRUE(hand->CurrentStateNow(0).IsName("double_click"));

  // Moving the focus took the listener off A, so this click must not hide the hand.
  a->Click();  // no longer focused
  EXPECT_TRUE(parent->activeSelf());
  b->Click();
  EXPECT_FALSE(parent->activeSelf());
  // The click also removes the focuser's listener, so a second click on B would find nothing to
  // run.
  EXPECT_EQ(b->onClick().ListenerCount(), before);
}

TEST_F(TutorialTest, TheInfoTextIsClearedOrPlacedBesideTheButtonPastThePadding) {
  auto* focuser = MakeFocuser(*SceneLoader::GetActiveScene());
  auto* button = MakeButton("A", {500, 800});  // spans x 400..600, y 750..850
  // The hand's parent is still hidden here, so the search has to include inactive objects.
  auto* info = focuser->parentObj()->GetInChildren<UI::Text>(true);
  auto centre = [&] { return info->rectTransform()->ScreenRect().center(); };

  focuser->Focus(button, "", 0, InfoPosition::RightCenter, 25, ClickType::Single);
  EXPECT_EQ(info->text(), "");

  struct Row {
    InfoPosition position;
    glm::vec2 centre;  // the 200 x 60 text's centre
  };
  // The text's near edge keeps 25 from the button, and its centre lies half its size further out.
  // RightCenter gives x = 600 + 25 + 100 = 725; LeftBottom gives x = 400 - 25 - 100 = 275 and y =
  // 750 - 25 - 30 = 695. A centred axis keeps the button's own coordinate.
  for (const Row& row : std::vector<Row>{{InfoPosition::RightCenter, {600 + 25 + 100, 800}},
                                         {InfoPosition::CenterTop, {500, 850 + 25 + 30}},
                                         {InfoPosition::LeftBottom, {400 - 25 - 100, 750 - 25 - 30}}}) {
    focuser->Focus(button, "Tap here", 0, row.position, 25, ClickType::Single);
    EXPECT_EQ(info->text(), "Tap here");
    EXPECT_FLOAT_EQ(centre().x, row.centre.x) << static_cast<int>(row.position);
    EXPECT_FLOAT_EQ(centre().y, row.centre.y) << static_cast<int>(row.position);
  }
}

}  // namespace
