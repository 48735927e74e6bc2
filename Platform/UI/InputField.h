#pragma once
// A one-line text entry. A click focuses it; typing (SetText) changes the text; editing ends with
// EndEdit or when a press lands elsewhere. Listeners hear only real changes.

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
  /// Starts editing (when interactable).
  void ActivateInputField();
  /// Ends editing, if it was going on, and tells the end-edit listeners.
  void EndEdit();

  void OnPointerClick(const PointerEventData& data) override;
  void OnDeselect() override { EndEdit(); }
  void OnDeactivated() override;

 private:
  std::string content;
  bool focused = false;
  Signal<std::string> changed;
  Signal<std::string> ended;
};

}  // namespace Platform::UI
