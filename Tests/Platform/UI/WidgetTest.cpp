/*
 * Covers how the value widgets report changes, whether they are set from code, tapped through the
 * pointer queue or watched as streams. Setters take effect at once, while taps need the player to
 * run. Listeners append to logs, so a test can check both which changes were reported and in what
 * order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Input/Pointer.h"
#include "Platform/Loop/Player.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Dropdown.h"
#include "Platform/UI/InputField.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Toggle.h"
#include "Tests/Platform/UI/UITestSupport.h"

using namespace Platform;
using namespace Platform::UI;
using UITest::Make;

namespace {

class WidgetTest : public UITest::Fixture {};

TEST_F(WidgetTest, ValueChangesNotifyOnlyWhenTheValueReallyChanges) {
  auto* toggle = Make<Toggle>("Toggle", {100, 100}, {50, 50});
  auto* dropdown = Make<Dropdown>("Dropdown", {300, 100}, {50, 50});
  auto* field = Make<InputField>("Field", {500, 100}, {50, 50});
  auto* slider = Make<Slider>("Slider", {700, 100}, {50, 50});
  std::vector<std::string> log;
  toggle->onValueChanged().AddListener([&](bool v) { log.push_back(v ? "on" : "off"); });
  dropdown->onValueChanged().AddListener([&](int v) { log.push_back("d" + std::to_string(v)); });
  field->onValueChanged().AddListener([&](const std::string& v) { log.push_back("t" + v); });
  slider->onValueChanged().AddListener([&](float v) { log.push_back("s" + std::to_string(v)); });
  dropdown->AddOptions({"a", "b", "c"});

  toggle->SetIsOn(true);  // already on
  toggle->SetIsOn(false);
  toggle->SetIsOnWithoutNotify(true);
  // The silent setter has already stored true, so this call changes nothing and is not reported.
  toggle->SetIsOn(true);
  dropdown->SetValue(2);
  dropdown->SetValue(9);  // clamped to 2: no change
  dropdown->SetValueWithoutNotify(0);
  field->SetText("hi");
  field->SetText("hi");
  field->SetTextWithoutNotify("x");
  slider->SetValue(0.5f);
  // 3.0 is stored as 1 and reported; 7.0 clamps to the same 1 and stays silent.
  slider->SetValue(3.0f);
  slider->SetValue(7.0f);  // both clamp to 1
  slider->SetValueWithoutNotify(0.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"off", "d2", "thi", "s0.500000", "s1.000000"}));
  // The silent setters still store their values: the dropdown is back at 0 and its caption
  // follows.
  EXPECT_EQ(dropdown->value(), 0);
  EXPECT_EQ(dropdown->captionText(), "a");
  EXPECT_EQ(field->text(), "x");
  EXPECT_EQ(slider->value(), 0.0f);
}

TEST_F(WidgetTest, ClicksDriveTogglesDropdownsAndInputFields) {
  auto* toggle = Make<Toggle>("Toggle", {100, 100}, {50, 50});
  auto* dropdown = Make<Dropdown>("Dropdown", {300, 100}, {50, 50});
  auto* field = Make<InputField>("Field", {500, 100}, {50, 50});
  dropdown->AddOptions({"a", "b"});
  std::vector<bool> states;
  toggle->onValueChanged().AddListener([&](bool v) { states.push_back(v); });
  // The toggle starts on, so two taps give off and then on. Each tap runs to its end before the
  // next, and the field is tapped while the list is open, which does not close it.
  for (auto* w : std::vector<Component*>{toggle, toggle, dropdown, field}) {
    Pointer::Tap(ScreenCenterOf(w));
    Player::RunFor(0.05);
  }
  EXPECT_EQ(states, (std::vector<bool>{false, true}));
  EXPECT_TRUE(dropdown->IsExpanded());
  EXPECT_TRUE(field->isFocused());
  dropdown->Select(1);
  EXPECT_FALSE(dropdown->IsExpanded());
  EXPECT_EQ(dropdown->value(), 1);

  toggle->SetInteractable(false);
  dropdown->SetInteractable(false);
  Pointer::Tap(ScreenCenterOf(toggle));
  Player::RunFor(0.05);
  // Select called from code is refused as well, not just taps, so the value stays at 1.
  dropdown->Select(0);
  EXPECT_EQ(states.size(), 2u);
  EXPECT_EQ(dropdown->value(), 1) << "a non-interactable dropdown cannot be chosen from";
}

TEST_F(WidgetTest, DisposingAStreamSubscriptionStopsItsCallbacks) {
  auto* button = Make<Button>("Button", {100, 100}, {50, 50});
  auto* toggle = Make<Toggle>("Toggle", {300, 100}, {50, 50});
  int clicks = 0;
  std::vector<bool> states;
  auto a = button->OnClickAsObservable().Subscribe([&](const Rx::Unit&) { ++clicks; });
  auto b = toggle->OnValueChangedAsObservable().Subscribe([&](bool v) { states.push_back(v); });
  EXPECT_TRUE(states.empty()) << "subscribing reports nothing by itself";
  button->Click();
  toggle->SetIsOn(false);
  a.Dispose();
  b.Dispose();
  button->Click();
  toggle->SetIsOn(true);
  EXPECT_EQ(clicks, 1);
  // Only the change made before Dispose is recorded; the later SetIsOn(true) is a real change but
  // finds no listener.
  EXPECT_EQ(states, (std::vector<bool>{false}));
  EXPECT_EQ(button->onClick().ListenerCount(), 0);

  auto c = button->OnClickAsObservable().Subscribe([&](const Rx::Unit&) { ++clicks; });
  button->sceneObject()->Destroy();
  Player::Step();
  // The handle outlives its button: a step runs after Destroy, and only then is it disposed.
  c.Dispose();  // the button is gone: disposing is still safe
  EXPECT_EQ(clicks, 1);
}

}  // namespace
