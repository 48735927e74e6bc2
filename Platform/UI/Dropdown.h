#pragma once
// A choice among text options. A click opens or closes the list of options (see DropdownList); a tap
// on an entry of the open list, or Select, chooses it and closes the list. Listeners hear only real
// changes.

#include <string>
#include <vector>

#include "Platform/Rx/Observable.h"
#include "Platform/Scene/Ref.h"
#include "Platform/UI/Control.h"
#include "Platform/UI/Signal.h"

namespace Platform::UI {

class Dropdown : public Control, public IPointerClickHandler {
 public:
  const std::vector<std::string>& options() const { return items; }
  void AddOptions(const std::vector<std::string>& texts);
  /// Removes every option; the value goes back to 0 without notifying.
  void ClearOptions();
  /// The chosen option's text, empty when there are no options.
  std::string captionText() const;

  int value() const { return chosen; }
  /// Sets the chosen index, clamped to the options; listeners are called when it changes.
  void SetValue(int index);
  void SetValueWithoutNotify(int index);

  Signal<int>& onValueChanged() { return changed; }
  /// The new index at each change.
  Rx::Observable<int> OnValueChangedAsObservable() { return changed.AsObservable(); }

  bool IsExpanded() const { return expanded; }
  /// The object of the open list, or nullptr while the list is closed.
  SceneObject* list() const { return shownList.get(); }
  /// The user picks option `index` from the open or closed list (when interactable); the list closes.
  void Select(int index);

  void OnPointerClick(const PointerEventData& data) override;
  void OnDeactivated() override;
  void OnDestroyed() override { Show(false); }

 private:
  int Clamp(int index) const;
  void Show(bool open);

  std::vector<std::string> items;
  int chosen = 0;
  bool expanded = false;
  Ref<SceneObject> shownList;
  Signal<int> changed;
};

}  // namespace Platform::UI
