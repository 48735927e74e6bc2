/*
 * Covers two small interface parts: a panel that appears while the network is away, and a focuser
 * that shows a clickable copy of an element in a layer of its own. The network test sets a
 * simulated reachability and lets time pass, because the view only looks at intervals. The focuser
 * is driven by bus events, each followed by a frame, and the last test calls the copy function
 * directly. Player, bus, device and player data are reset around each test.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Platform/DI/ScopeBuilder.h"
#include "Platform/DI/LifetimeScope.h"
#include "Platform/Device/Device.h"
#include "Platform/Loop/Player.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Time/Time.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Events/FocuserEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Extensions/ButtonExtensions.h"
#include "Runtime/Game/Component/Focuser/ElementCopy.h"
#include "Runtime/Game/Component/Focuser/FocuserPresenter.h"
#include "Runtime/Game/Component/Focuser/FocuserView.h"
#include "Runtime/Game/Component/Internet/InternetCheckerView.h"

using Platform::Device;
using Platform::Player;
using Platform::Reachability;
using Vorn::Events::FocuserEvents;
using Vorn::Events::VornBus;

namespace {

class ShellWidgetTest : public ::testing::Test {
 protected:
  void SetUp() override { Reset(); }
  void TearDown() override {
    // Ends the container's objects before the bus and the scene they use are reset.
    scope.reset();
    Reset();
  }
  static void Reset() {
    Player::Reset();
    VornBus::ResetForTests();
    Device::Reset();
    Vorn::Data::DataView::Clear();
  }
  std::shared_ptr<Platform::DI::LifetimeScope> scope;
};

TEST_F(ShellWidgetTest, TheNoInternetPanelFollowsReachabilityEveryThreeSeconds) {
  using Vorn::Game::Component::Internet::InternetCheckerView;
  Platform::SceneObject* root = Platform::SceneLoader::CreateSceneObject("Internet");
  auto* view = root->AddComponent<InternetCheckerView>();
  Platform::SceneObject* panel = root->scene()->CreateSceneObject("NoInternet", root->transform());
  view->noInternetPanel = panel;
  Platform::DI::ScopeBuilder builder;
  view->Register(builder);
  scope = builder.Build();

  struct Phase {
    Reachability network;
    double seconds;  // run this long after setting the network
    bool panelShown;
  };
  // The first check comes 3 s after start and a change is seen at the next check.
  const std::vector<Phase> phases{
      {Reachability::NotReachable, 2.8, true},  // before the first check: the scene's own state stands
      {Reachability::NotReachable, 0.5, true},
      {Reachability::ViaLocalAreaNetwork, 1.0, true},
      {Reachability::ViaLocalAreaNetwork, 2.5, false},
      {Reachability::NotReachable, 3.1, true},
      {Reachability::ViaCarrierDataNetwork, 3.1, false},
  };
  // The panel starts shown, so the first phase proves nothing by itself about the network; it
  // shows that the state is left alone before a check.
  panel->SetActive(true);
  // The phases end at 2.8, 3.3, 4.3, 6.8, 9.9 and 13.0 s, with checks near 3, 6, 9 and 12 s. The
  // network returns at 3.3 s, so the panel is still shown at 4.3 s and goes at the check near 6 s.
  for (std::size_t i = 0; i < phases.size(); ++i) {
    Device::SetInternetReachability(phases[i].network);
    Player::RunFor(phases[i].seconds);
    EXPECT_EQ(panel->activeSelf(), phases[i].panelShown) << "phase " << i;
  }

  // The check counts game time: with the clock stopped the panel stays as it is.
  Device::SetInternetReachability(Reachability::NotReachable);
  Platform::Time::SetTimeScale(0);
  // Long enough for three checks if they ran on real time.
  Player::RunFor(10.0);
  EXPECT_FALSE(panel->activeSelf());
  Platform::Time::SetTimeScale(1);
  // A little more than one interval, so a check falls into it wherever the timer stood when the
  // clock stopped.
  Player::RunFor(3.1);
  EXPECT_TRUE(panel->activeSelf());
}

TEST_F(ShellWidgetTest, TheFocuserShowsOneClickableCopyAndRemovesItOnUnfocus) {
  using namespace Vorn::Game::Component::Focuser;
  Platform::UI::RectTransform* canvas = Platform::UI::CreateElement("Canvas");
  Platform::Scene& scene = *canvas->sceneObject()->scene();
  auto* view = canvas->sceneObject()->AddComponent<FocuserView>();
  Platform::SceneObject* panel = scene.CreateSceneObject("Panel", canvas->transform());
  // Hidden at first, so that its showing later can only come from the focus event.
  panel->SetActive(false);
  view->panel = panel;
  view->hereParentTra = Platform::UI::CreateElement(scene, "Here", canvas)->transform();

  // The element: a labelled button bound to an action.
  Platform::UI::RectTransform* element = Platform::UI::CreateElement(scene, "Play", canvas);
  element->SetScreenPosition({300, 400});
  auto* button = element->sceneObject()->AddComponent<Platform::UI::Button>();
  Platform::UI::CreateElement(scene, "Label", element)->sceneObject()->AddComponent<Platform::UI::Text>()->SetText("PLAY");
  int plays = 0;
  // The action is bound in code, so the copy needs it handed over as well; the click on the copy
  // below checks that.
  Vorn::Extensions::ButtonExtensions::AddObservableClickEvent(button, [&plays] { ++plays; }, false);

  Platform::DI::ScopeBuilder builder;
  view->Register(builder);
  scope = builder.Build();
  scope->Resolve<FocuserPresenter>()->Initialize();

  Platform::Transform* here = view->hereParentTra.get();
  for (int round = 0; round < 2; ++round) {  // focusing again replaces the earlier copy
    VornBus::Publish(FocuserEvents::ON_FOCUSED, Platform::Ref<Platform::Transform>(element->transform()));
    Player::Step();
  }
  EXPECT_TRUE(panel->activeSelf());
  // Focused twice but only one child, so the first copy was removed and not left under the second.
  ASSERT_EQ(here->childCount(), 1);
  Platform::SceneObject* copy = here->GetChild(0)->sceneObject();
  // The copy hangs under another parent and still has to cover the element at the same place on
  // screen.
  EXPECT_EQ(copy->Get<Platform::UI::RectTransform>()->ScreenPosition(), glm::vec2(300, 400));
  EXPECT_EQ(copy->GetInChildren<Platform::UI::Text>()->text(), "PLAY");
  ASSERT_TRUE(copy->Get<Platform::UI::Button>()->Click());
  // The click on the copy runs the action bound to the element, and runs it once.
  EXPECT_EQ(plays, 1);

  VornBus::Publish(FocuserEvents::ON_UNFOCUSED);
  Player::Step();
  EXPECT_FALSE(panel->activeSelf());
  EXPECT_EQ(here->childCount(), 0);
  // Unfocusing removes the copy only; the element itself stays active.
  EXPECT_TRUE(element->sceneObject()->activeSelf());
}

// The copy layer lies inside the element it copies: the copy is made from the element as it was.
TEST_F(ShellWidgetTest, AnElementHoldingItsOwnCopyLayerIsCopiedOnce) {
  using namespace Vorn::Game::Component::Focuser;
  Platform::UI::RectTransform* canvas = Platform::UI::CreateElement("Canvas");
  Platform::Scene& scene = *canvas->sceneObject()->scene();
  Platform::UI::RectTransform* element = Platform::UI::CreateElement(scene, "Panel", canvas);
  Platform::UI::CreateElement(scene, "Label", element)->sceneObject()->AddComponent<Platform::UI::Text>()->SetText("A");
  Platform::Transform* layer = Platform::UI::CreateElement(scene, "CopyLayer", element)->transform();

  // The new copy is placed inside the tree being copied. If the children were read while it grows,
  // the copy would find itself in the layer and copy itself again.
  Platform::Transform* copy = CopyElement(*element->transform(), *layer);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(layer->childCount(), 1);
  // The label and the layer are both copied, in their order, and the copied layer stays empty.
  ASSERT_EQ(copy->childCount(), 2);
  EXPECT_EQ(copy->GetChild(0)->sceneObject()->Get<Platform::UI::Text>()->text(), "A");
  EXPECT_EQ(copy->GetChild(1)->childCount(), 0) << "the layer was empty when the copy began";
}

}  // namespace
