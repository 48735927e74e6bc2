/*
 * Checks the order of effects when widgets bound through ButtonExtensions are used, by collecting
 * sounds and actions in one string log. The fixture listens for the button sound on the bus and
 * notes the x of LastClickPosition at that moment. The bound actions write into the same log, so
 * one comparison shows both the order and the position already recorded. The player, the bus and
 * LastClickPosition are shared by the whole process, so they are reset before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Input/Pointer.h"
#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Runtime/Extensions/ButtonExtensions.h"
#include "Runtime/Extensions/ButtonSound.h"

#include "Runtime/Events/SoundEvents.h"
#include "Runtime/Events/VornBus.h"

using namespace Platform;
using namespace Platform::UI;
using Vorn::Extensions::ButtonExtensions;

namespace {

class ButtonExtensionsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Player::Reset();
    // This static keeps its value between tests. Without the reset, the "sound@0" entries of the
    // toggle test would show the x of an earlier click.
    ButtonExtensions::LastClickPosition = glm::vec3(0);
    Vorn::Events::VornBus::ResetForTests();
    // Subscribed after the bus reset, which would otherwise drop it. The handler captures this, so
    // TearDown resets the bus while the fixture still exists.
    Vorn::Events::VornBus::Subscribe(Vorn::Events::SoundEvents::PLAY, Vorn::Events::HandlerId::Unique(),
                                     [this](Vorn::Game::Component::Sound::WhichSound sound) {
                                       if (sound != Vorn::Game::Component::Sound::WhichSound::Button) return;
                                       log.push_back("sound@" +
                                                     std::to_string(static_cast<int>(ButtonExtensions::LastClickPosition.x)));
                                     });
  }
  void TearDown() override {
    Vorn::Events::VornBus::ResetForTests();
    Player::Reset();
  }

  template <class W>
  W* Make(glm::vec2 center) {
    auto* rect = CreateElement("Widget");
    rect->SetSizeDelta({100, 100});
    rect->SetScreenPosition(center);
    rect->sceneObject()->AddComponent<Image>();
    return rect->sceneObject()->AddComponent<W>();
  }
  // Runs two frames before returning, so the callers can compare the log right after the tap.
  void Tap(const Component* widget) {
    Pointer::Tap(ScreenCenterOf(widget));
    Player::Step();
    Player::Step();
  }
  // The position is read when the action runs, not when it is built. The text is captured by value
  // because the action outlives this call.
  std::function<void()> Note(std::string what) {
    return [this, what] { log.push_back(what + "@" + std::to_string(static_cast<int>(ButtonExtensions::LastClickPosition.x))); };
  }

  std::vector<std::string> log;
};

TEST_F(ButtonExtensionsTest, AClickRecordsThePointerThenPlaysTheSoundThenActs) {
  auto* loud = Make<Button>({200, 300});
  auto* quiet = Make<Button>({600, 300});
  auto* numbered = Make<Button>({900, 300});
  ButtonExtensions::AddObservableClickEvent(loud, Note("loud"));
  ButtonExtensions::AddObservableClickEvent(quiet, Note("quiet"), false);
  // The trailing 7 is handed back to the action on a click, which gives "n7". The sound flag is
  // left at its default, so this button is heard, unlike the quiet one.
  ButtonExtensions::AddObservableClickEvent(numbered, [this](int n) { log.push_back("n" + std::to_string(n)); }, 7);
  EXPECT_EQ(ButtonExtensions::LastClickPosition, glm::vec3(0));
  Tap(loud);
  Tap(quiet);
  Tap(numbered);
  EXPECT_EQ(log, (std::vector<std::string>{"sound@200", "loud@200", "quiet@600", "sound@900", "n7"}));
  EXPECT_EQ(ButtonExtensions::LastClickPosition, glm::vec3(900, 300, 0));
}

TEST_F(ButtonExtensionsTest, RebindingKeepsBothActionsButCopiesOnlyTheLatest) {
  auto* original = Make<Button>({200, 300});
  auto* copy = Make<Button>({600, 300});
  ButtonExtensions::AddObservableClickEvent(original, Note("first"), false);
  ButtonExtensions::AddObservableClickEvent(original, Note("second"));
  Tap(original);
  // Both bindings answer one tap in the order they were made. The first was bound without sound,
  // so the only sound comes from the second and stands between the two actions.
  EXPECT_EQ(log, (std::vector<std::string>{"first@200", "sound@200", "second@200"}));

  log.clear();
  auto d = ButtonExtensions::CopyButtonClickEvent(copy, original);
  EXPECT_TRUE(d);
  Tap(copy);
  // The copy takes over the sound setting as well as the action, and the position is that of its
  // own tap.
  EXPECT_EQ(log, (std::vector<std::string>{"sound@600", "second@600"}));

  log.clear();
  d.Dispose();
  Tap(copy);
  EXPECT_TRUE(log.empty()) << "disposing unbinds the copy";
}

TEST_F(ButtonExtensionsTest, CopyingFromAnUnboundButtonLogsAndBindsNothing) {
  auto* bound = Make<Button>({200, 300});
  auto* unbound = Make<Button>({600, 300});
  auto* withData = Make<Button>({900, 300});
  ButtonExtensions::AddObservableClickEvent(withData, [this](int n) { log.push_back("n" + std::to_string(n)); }, 3, false);
  Log::Capture capture;
  auto none = ButtonExtensions::CopyButtonClickEvent(bound, unbound);
  EXPECT_FALSE(none);
  EXPECT_EQ(capture.Count(Log::Level::Error, "Source button has no callback registered."), 1);
  Tap(bound);
  // Not even a sound is logged, so the failed copy left nothing behind on the target.
  EXPECT_TRUE(log.empty());

  auto sub = ButtonExtensions::AddObservableClickEvent(withData, [](int) {}, 0);
  sub.Dispose();  // the record stays, replaced by this binding, after its subscription is gone
  // The returned handle is dropped and the tap below still sounds, so only Dispose unbinds, not
  // losing the handle.
  ButtonExtensions::CopyButtonClickEvent(unbound, withData);
  Tap(unbound);
  // The latest binding has an empty action and the default sound, so a sound is all that is
  // copied. An "n3" here would mean that the older, silent binding was used.
  EXPECT_EQ(log, (std::vector<std::string>{"sound@600"}));
}

TEST_F(ButtonExtensionsTest, TogglesAndDropdownsPlayTheSoundInputFieldsNever) {
  auto* toggle = Make<Toggle>({200, 300});
  auto* dropdown = Make<Dropdown>({400, 300});
  auto* field = Make<InputField>({600, 300});
  dropdown->AddOptions({"a", "b"});
  ButtonExtensions::AddObservableToogleEvent(toggle, [this](bool on) { log.push_back(on ? "on" : "off"); });
  ButtonExtensions::AddObservableDropdownEvent(dropdown, [this](int i) { log.push_back("d" + std::to_string(i)); });
  auto typed = ButtonExtensions::AddObservableInputFieldEvent(field, [this](const std::string& t) { log.push_back(t); });
  Tap(toggle);
  dropdown->Select(1);
  field->SetText("abc");
  typed.Dispose();
  field->SetText("abcd");
  // The toggle is tapped at x 200 but logs "sound@0", because only button clicks record the
  // pointer. Its first tap reports "off", so it starts switched on. "abcd" is missing because the
  // field was unbound before it.
  EXPECT_EQ(log, (std::vector<std::string>{"sound@0", "off", "sound@0", "d1", "abc"}));
}

}  // namespace
