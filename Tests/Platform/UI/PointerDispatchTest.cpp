/*
 * Exercises the route from a pointer position to a widget: a hit test picks a graphic, and the
 * press, release, click, hover and drag that follow go to that object or to a parent that handles
 * them. Pointer calls are queued, so a test steps the player before it looks at counters, logs or
 * values. Widgets come from Make, which puts an Image on the same object, and that Image is what
 * the hit test finds for a button. Later siblings lie on top, so creation order matters in the
 * overlapping layouts.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Input/Input.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/PointerDispatch.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/InputField.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Text.h"
#include "Tests/Platform/UI/UITestSupport.h"

using namespace Platform;
using namespace Platform::UI;
using UITest::Make;

namespace {

/// Writes every pointer event it hears as "name.Event".
class Recorder : public Component,
                 public IPointerEnterHandler,
                 public IPointerExitHandler,
                 public IPointerDownHandler,
                 public IPointerUpHandler,
                 public IPointerClickHandler {
 public:
  // The vector is borrowed and may be shared by several recorders, which puts their events in one
  // common order; it must stay alive while events can still arrive.
  explicit Recorder(std::vector<std::string>* out) : log(out) {}
  void OnPointerEnter(const PointerEventData&) override { Add("Enter"); }
  void OnPointerExit(const PointerEventData&) override { Add("Exit"); }
  void OnPointerDown(const PointerEventData&) override { Add("Down"); }
  void OnPointerUp(const PointerEventData&) override { Add("Up"); }
  void OnPointerClick(const PointerEventData&) override { Add("Click"); }

 private:
  void Add(const std::string& what) { log->push_back(name() + "." + what); }
  std::vector<std::string>* log;
};

class PointerDispatchTest : public UITest::Fixture {
 protected:
  // Adds a click counter to the button and returns its index in counters. The listener shares
  // ownership of the integer, so it stays valid when the vector grows.
  int Clicks(Button* b) {
    auto count = std::make_shared<int>(0);
    b->onClick().AddListener([count] { ++*count; });
    counters.push_back(count);
    return static_cast<int>(counters.size()) - 1;
  }
  // Press and release land in successive frames, so one step would leave the button held.
  void TapOn(glm::vec2 p) {
    Pointer::Tap(p);
    Player::Step();
    Player::Step();
  }
  std::vector<std::shared_ptr<int>> counters;
};

TEST_F(PointerDispatchTest, HitTestPicksTheTopmostActiveRaycastTarget) {
  auto* back = Make<Image>("Back", {500, 500}, {400, 400});
  auto* child = Make<Image>("Child", {500, 500}, {100, 100}, back->rectTransform());
  auto* later = Make<Image>("Later", {580, 500}, {100, 100});
  EXPECT_EQ(PointerDispatch::Raycast({500, 500}), child) << "a child is drawn over its parent";
  EXPECT_EQ(PointerDispatch::Raycast({620, 500}), later) << "a later object over an earlier one";
  // x = 545 lies in all three: back covers 300 to 700, child 450 to 550 and later 530 to 630. The
  // list runs from topmost to bottom.
  EXPECT_EQ(PointerDispatch::RaycastAll({545, 500}), (std::vector<Graphic*>{later, child, back}));
  EXPECT_EQ(PointerDispatch::Raycast({900, 900}), nullptr);

  child->SetRaycastTarget(false);
  later->sceneObject()->SetActive(false);
  EXPECT_EQ(PointerDispatch::RaycastAll({545, 500}), (std::vector<Graphic*>{back}));
  back->SetEnabled(false);
  EXPECT_EQ(PointerDispatch::Raycast({500, 500}), nullptr);
}

TEST_F(PointerDispatchTest, HitTestsHonourTheDrawnScale) {
  auto* back = Make<Image>("Back", {500, 500}, {400, 400});
  auto* button = Make<Button>("Button", {500, 500}, {200, 100});
  struct Case {
    glm::vec3 scale;
    glm::vec2 point;
    bool hitsButton;
  };
  const Case cases[] = {
      {glm::vec3(1), {590, 500}, true},       // inside the full rect
      {glm::vec3(0), {500, 500}, false},      // hidden at scale 0, even at its centre
      {{0, 1, 1}, {500, 500}, false},         // flat on one axis
      {glm::vec3(0.5f), {540, 500}, true},    // half size about the centre pivot
      {glm::vec3(0.5f), {590, 500}, false},   // outside the half-size rect
  };
  // Half scale shrinks the 200 wide button to x 450 to 550 around its centre, so 540 hits it and
  // 590 falls through to the back image.
  for (const Case& c : cases) {
    button->transform()->SetLocalScale(c.scale);
    EXPECT_EQ(PointerDispatch::Raycast(c.point) == button->sceneObject()->Get<Image>(), c.hitsButton)
        << c.scale.x << " at " << c.point.x;
  }
  // A parent at scale 0 hides its children from taps too.
  button->transform()->SetLocalScale(glm::vec3(1));
  Make<Image>("Child", {500, 500}, {50, 50}, button->sceneObject()->Get<RectTransform>());
  button->transform()->SetLocalScale(glm::vec3(0));
  // The child keeps its own scale of 1, so it is the parent's zero that takes it out and lets the
  // back image be found.
  EXPECT_EQ(PointerDispatch::Raycast({500, 500}), back->sceneObject()->Get<Image>());
  const int clicks = Clicks(button);
  TapOn({500, 500});
  EXPECT_EQ(*counters[clicks], 0) << "a button at scale 0 was clicked";
}

TEST_F(PointerDispatchTest, PressAndReleaseOnAButtonClickItOnce) {
  auto* button = Make<Button>("Button", {300, 300}, {200, 100});
  auto* label = CreateElement("Label", button->sceneObject()->Get<RectTransform>());
  label->SetSizeDelta({50, 20});
  label->sceneObject()->AddComponent<Text>();  // hits on the label reach the button
  const int c = Clicks(button);
  TapOn(ScreenCenterOf(button));
  EXPECT_EQ(*counters[c], 1);

  // The tap above hit the label at the centre; x = 230 is inside the button (200 to 400) but left
  // of the label (275 to 325).
  Pointer::Press({230, 300});
  Player::Step();
  Player::RunFor(0.5);
  EXPECT_EQ(*counters[c], 1) << "no click while held";
  Pointer::Release();
  Player::Step();
  EXPECT_EQ(*counters[c], 2);
}

TEST_F(PointerDispatchTest, ReleaseElsewhereInactiveAndNonInteractableButtonsDoNotClick) {
  auto* under = Make<Button>("Under", {300, 300}, {200, 200});
  auto* over = Make<Button>("Over", {300, 300}, {100, 100});
  auto* other = Make<Button>("Other", {800, 800}, {100, 100});
  const int u = Clicks(under), o = Clicks(over), x = Clicks(other);

  Pointer::Press(ScreenCenterOf(over));
  Pointer::MoveTo(ScreenCenterOf(other));
  Pointer::Release();
  Player::RunFor(0.1);
  EXPECT_EQ(*counters[o] + *counters[x], 0) << "press on one, release on another";

  over->SetInteractable(false);
  TapOn(ScreenCenterOf(over));
  EXPECT_EQ(*counters[o], 0);
  EXPECT_EQ(*counters[u], 0) << "a non-interactable button still covers what is below";

  over->sceneObject()->SetActive(false);
  TapOn(ScreenCenterOf(over));
  EXPECT_EQ(*counters[u], 1) << "an inactive button lets the press through";
  // A direct Click obeys the same rule as a tap: it returns false and runs no listener while the
  // object is inactive.
  EXPECT_FALSE(over->Click());
  EXPECT_EQ(*counters[o], 0);

  Pointer::Press(ScreenCenterOf(under));
  // This step delivers the press, so the button is already held when it goes inactive.
  Player::Step();
  under->sceneObject()->SetActive(false);
  Pointer::Release();
  Player::Step();
  EXPECT_EQ(*counters[u], 1) << "a button deactivated while pressed gets no click";
  under->sceneObject()->SetActive(true);
  EXPECT_TRUE(under->Click());
  EXPECT_EQ(*counters[u], 2);
}

TEST_F(PointerDispatchTest, PointerEventsAreSentInTouchOrderAndBubbleToTheParent) {
  std::vector<std::string> log;
  auto* a = Make<Image>("A", {200, 200}, {100, 100});
  a->sceneObject()->AddComponent<Recorder>(&log);
  auto* b = Make<Image>("B", {600, 200}, {100, 100});
  b->sceneObject()->AddComponent<Recorder>(&log);
  Make<Image>("Icon", {600, 200}, {20, 20}, b->rectTransform());  // no handler: events go to B

  Pointer::Press({200, 200});
  Pointer::MoveTo({600, 200});
  Pointer::Release();
  Player::RunFor(0.1);
  // Hover moves to B before the release is sent, yet Up goes to A, where the press began. No Click
  // follows because the release is over B, and B.Exit comes last since hovering ends with the
  // touch.
  EXPECT_EQ(log, (std::vector<std::string>{"A.Enter", "A.Down", "A.Exit", "B.Enter", "A.Up", "B.Exit"}));

  log.clear();
  // The icon is hit here and has no handler, so B hears the whole sequence in its place.
  TapOn({600, 200});
  EXPECT_EQ(log, (std::vector<std::string>{"B.Enter", "B.Down", "B.Up", "B.Click", "B.Exit"}));
}

TEST_F(PointerDispatchTest, AThrowingHandlerIsLoggedAndOthersStillRun) {
  auto* button = Make<Button>("Button", {300, 300}, {100, 100});
  button->onClick().AddListener([] { throw std::runtime_error("boom"); });
  int later = 0;
  Player::AddHook(LoopStage::FrameStep, [&] { ++later; });
  Log::Capture capture;
  TapOn(ScreenCenterOf(button));
  EXPECT_EQ(capture.Count(Log::Level::Error, "boom"), 1);
  // TapOn runs two frames and the hook ran in both, so the exception did not cut a frame short.
  EXPECT_EQ(later, 2);
}

TEST_F(PointerDispatchTest, SliderFollowsPressAndDrag) {
  auto* slider = Make<Slider>("Slider", {500, 100}, {400, 50});  // x from 300 to 700
  std::vector<float> values;
  slider->onValueChanged().AddListener([&](float v) { values.push_back(v); });
  Pointer::Press({400, 100});
  Pointer::MoveTo({600, 120});
  Pointer::MoveTo({900, 120});
  Pointer::Release();
  Player::RunFor(0.1);
  // 400 gives (400 - 300) / 400 = 0.25. Both moves are applied in the following frame, so the 0.5
  // that 600 would give is not reported, and 900 is clamped to 1.
  EXPECT_EQ(values, (std::vector<float>{0.25f, 1.0f})) << "moves of one frame land together";
}

TEST_F(PointerDispatchTest, APressElsewhereEndsEditing) {
  auto* field = Make<InputField>("Field", {300, 300}, {200, 60});
  std::vector<std::string> ended;
  field->onEndEdit().AddListener([&](const std::string& t) { ended.push_back(t); });
  TapOn(ScreenCenterOf(field));
  ASSERT_TRUE(field->isFocused());
  EXPECT_EQ(PointerDispatch::currentSelectedSceneObject(), field->sceneObject());
  field->SetText("Ada");
  TapOn({900, 900});
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(ended, (std::vector<std::string>{"Ada"}));
  EXPECT_EQ(PointerDispatch::currentSelectedSceneObject(), nullptr);
}

// A press is withheld from Input when a keeping graphic lies under the point, even if another
// graphic covers it there; dispatch to widgets is unaffected. The button at x = 430 shows it: it
// is no child of the panel, whose right edge is at 450, but a press on it is still hidden.
TEST_F(PointerDispatchTest, APressOnAGraphicThatKeepsThePointerIsHiddenFromPolling) {
  // A panel that keeps the pointer, a button inside it, a button drawn over its edge, a plain button
  // and bare screen.
  auto* panel = Make<Image>("Panel", {300, 300}, {300, 300});
  panel->SetKeepsPointer(true);
  auto* inside = Make<Button>("Inside", {300, 300}, {100, 100}, panel->rectTransform());
  auto* over = Make<Button>("Over", {430, 300}, {60, 60});
  auto* plain = Make<Button>("Plain", {800, 300}, {100, 100});
  const int in = Clicks(inside), ov = Clicks(over), pl = Clicks(plain);
  struct Polled {
    int downs = 0, heldFrames = 0, ups = 0;
  } polled;
  Player::AddHook(LoopStage::FrameStep, [&] {
    polled.downs += Input::Pressed(0);
    polled.heldFrames += Input::Held(0);
    polled.ups += Input::Released(0);
  });
  struct Case {
    const char* what;
    glm::vec2 at;
    bool seen;
  };
  const Case cases[] = {
      {"the keeping panel itself", {200, 200}, false},
      {"a button inside the panel", {300, 300}, false},
      {"a button drawn over the panel", {430, 300}, false},
      {"a plain button", {800, 300}, true},
      {"bare screen", {800, 800}, true},
  };
  for (const Case& c : cases) {
    // The hook holds a reference to this object, so clearing it starts a new count without adding
    // another hook.
    polled = {};
    Pointer::Press(c.at);
    Player::RunFor(0.1);
    Pointer::Release();
    Player::Step();
    Player::Step();
    const int expected = c.seen ? 1 : 0;
    EXPECT_EQ(polled.downs, expected) << c.what;
    EXPECT_EQ(polled.ups, expected) << c.what;
    EXPECT_EQ(polled.heldFrames > 0, c.seen) << c.what;
  }
  EXPECT_EQ(*counters[in], 1) << "a kept press still clicks the button it lands on";
  EXPECT_EQ(*counters[ov], 1);
  EXPECT_EQ(*counters[pl], 1);

  panel->SetEnabled(false);  // a disabled graphic keeps nothing
  polled = {};
  // The tap lands on the inner button, which stays active because only the panel's Image was
  // disabled, not its object.
  TapOn({300, 300});
  EXPECT_EQ(polled.downs, 1);
}

}  // namespace
