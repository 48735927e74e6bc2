#pragma once
// Keyboard text for the input field being edited, from tests and from the app's window. Calls are
// queued and applied at the next frame's input stage, after the pointer's events, to the field that is
// focused then; with no field focused they are dropped. Return ends the edit and keeps the text;
// Escape cancels it and puts back the text the field had when the edit began.

#include <string>

namespace Platform::UI {

class InputField;

enum class EditKey { Backspace, Return, Escape };

class TextEntry {
 public:
  /// Types UTF-8 text, one character at a time, as a keyboard does.
  static void Type(const std::string& text);
  static void Press(EditKey key);
  /// The field being edited now, or nullptr: a front end sends keys here only while there is one.
  static InputField* Focused();
  /// Number of queued calls not yet applied.
  static int Pending();

  /// Order of the application among the input-stage hooks (after the pointer's events).
  static constexpr int kApplyOrder = -40;
};

}  // namespace Platform::UI
