/*
 * Drives text entry from tap to finished edit: a tap focuses a field, typed text and keys wait in
 * a queue, and the next player step applies them in order to the focused field. The listeners set
 * on one field record each change and each end of an edit. Input that is applied with no focused
 * field is discarded.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Platform/Input/Pointer.h"
#include "Platform/Loop/Player.h"
#include "Platform/UI/InputField.h"
#include "Platform/UI/TextEntry.h"
#include "Tests/Platform/UI/UITestSupport.h"

using namespace Platform;
using namespace Platform::UI;
using UITest::Make;

namespace {

// Typed text reaches the field a tap focused, through the queue the window fills.
class TextEntryTest : public UITest::Fixture {
 protected:
  // The base set-up resets the player, so it has to come before the widgets are made. The field
  // starts at "6" before its listeners are added.
  void SetUp() override {
    UITest::Fixture::SetUp();
    field = Make<InputField>("Field", {300, 300}, {400, 90});
    other = Make<InputField>("Other", {300, 600}, {400, 90});
    field->SetTextWithoutNotify("6");
    field->onValueChanged().AddListener([this](const std::string& v) { changes.push_back(v); });
    field->onEndEdit().AddListener([this](const std::string& v) { ends.push_back(v); });
  }
  static void Tap(const Component* widget) {
    Pointer::Tap(ScreenCenterOf(widget));
    Player::RunFor(0.05);
  }

  InputField* field = nullptr;
  InputField* other = nullptr;
  std::vector<std::string> changes, ends;
};

TEST_F(TextEntryTest, TypingEditsTheFocusedFieldOneCharacterAtATimeAndReturnEndsIt) {
  TextEntry::Type("x");  // nothing is focused: dropped
  Player::Step();
  EXPECT_EQ(TextEntry::Focused(), nullptr);
  Tap(field);
  ASSERT_EQ(TextEntry::Focused(), field);

  TextEntry::Press(EditKey::Backspace);
  TextEntry::Type("12");
  TextEntry::Type("\t\x7f");  // control characters are not text
  EXPECT_EQ(field->text(), "6") << "applied at the input stage, not at the call";
  Player::Step();
  // Backspace empties "6", then each character of "12" is applied and reported on its own; the two
  // control characters add no entry.
  EXPECT_EQ(changes, (std::vector<std::string>{"", "1", "12"}));
  TextEntry::Type("\xc3\xa9");
  TextEntry::Press(EditKey::Backspace);  // one character, both of its bytes
  TextEntry::Press(EditKey::Return);
  TextEntry::Type("3");  // after the end: dropped
  // Return ends the edit while the queue is still being worked through, so even input of the same
  // frame no longer arrives.
  Player::Step();
  EXPECT_EQ(field->text(), "12");
  EXPECT_EQ(ends, std::vector<std::string>{"12"});
  EXPECT_FALSE(field->isFocused());
  EXPECT_EQ(TextEntry::Focused(), nullptr);
  EXPECT_EQ(TextEntry::Pending(), 0);
}

TEST_F(TextEntryTest, EscapePutsBackTheTextTheEditBeganWith) {
  Tap(field);
  TextEntry::Type("78");
  Player::Step();
  EXPECT_EQ(field->text(), "678");
  TextEntry::Press(EditKey::Escape);
  Player::Step();
  EXPECT_EQ(field->text(), "6");
  EXPECT_EQ(changes.back(), "6") << "listeners hear the text go back";
  EXPECT_EQ(ends, std::vector<std::string>{"6"});
  EXPECT_FALSE(field->isFocused());
}

TEST_F(TextEntryTest, FocusMovesWithTheTapsAndOnlyOneFieldIsEdited) {
  Tap(field);
  Tap(other);
  EXPECT_FALSE(field->isFocused());
  // Losing focus ends the edit even when nothing was typed, so the unchanged "6" is reported.
  EXPECT_EQ(ends, std::vector<std::string>{"6"});
  ASSERT_EQ(TextEntry::Focused(), other);
  TextEntry::Type("a");
  Player::Step();
  EXPECT_EQ(other->text(), "a");
  EXPECT_EQ(field->text(), "6");

  // A field that stops being interactable (hidden) takes no more text.
  other->sceneObject()->SetActive(false);
  TextEntry::Type("b");
  Player::Step();
  EXPECT_EQ(other->text(), "a");
  EXPECT_EQ(TextEntry::Focused(), nullptr);
}

}  // namespace
