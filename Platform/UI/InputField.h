#pragma once
// A one-line text entry. A click focuses it; typing (Type, DeleteBack, from the keyboard through
// TextEntry) or SetText changes the text; editing ends with EndEdit (Return), CancelEdit (Escape, the
// text goes back to what it was) or when a press lands elsewhere. One field is edited at a time.
// Listeners hear only real changes.

#include <string>

#include "Platform/Rx/Observable.h"
#include "Platform/UI/Control.h"
#include "Platform/UI/Signal.h"

namespace Platform::UI {

class InputField : public Control, public IPointerClickHandler {
 public:
  const std::string& text() const { return content; }
  /// Sets the text; value-change listeners are called when it changes.
  void SetText(const std::string& value);
  void SetTextWithoutNotify(const std::string& value) { content = value; }

  Signal<std::string>& onValueChanged() { return changed; }
  Signal<std::string>& onEndEdit() { return ended; }
  /// The new text at each change.
  Rx::Observable<std::string> OnValueChangedAsObservable() { return changed.AsObservable(); }
  /// The text each time editing ends.
  Rx::Observable<std::string> OnEndEditAsObservable() { return ended.AsObservable(); }

  bool isFocused() const { return focused; }
  /// Starts editing (when interactable); a field that was being edited ends its edit.
  void ActivateInputField();
  /// Ends editing, if it was going on, and tells the end-edit listeners.
  void EndEdit();
  /// Ends editing, if it was going on, with the text put back to what it was when the edit began.
  void CancelEdit();

  /// Adds typed text at the end, one character at a time (each a change the listeners hear); control
  /// characters are dropped. Only while editing.
  void Type(const std::string& typed);
  /// Removes the last character. Only while editing.
  void DeleteBack();

  /// The field being edited, or nullptr.
  static InputField* focusedField();

  void OnPointerClick(const PointerEventData& data) override;
  void OnDeselect() override { EndEdit(); }
  void OnDeactivated() override;

 private:
  std::string content;
  std::string beforeEdit;
  bool focused = false;
  Signal<std::string> changed;
  Signal<std::string> ended;
};

}  // namespace Platform::UI
