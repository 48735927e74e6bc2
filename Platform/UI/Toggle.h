#pragma once
// An on/off switch; a click flips it. Listeners hear only real changes.

#include "Platform/Rx/Observable.h"
#include "Platform/UI/Control.h"
#include "Platform/UI/Signal.h"

namespace Platform::UI {

class Toggle : public Control, public IPointerClickHandler {
 public:
  bool isOn() const { return on; }
  /// Sets the state; listeners are called when it changes.
  void SetIsOn(bool value);
  void SetIsOnWithoutNotify(bool value) { on = value; }

  Signal<bool>& onValueChanged() { return changed; }
  /// The new state at each change.
  Rx::Observable<bool> OnValueChangedAsObservable() { return changed.AsObservable(); }

  void OnPointerClick(const PointerEventData& data) override;

 private:
  bool on = true;
  Signal<bool> changed;
};

}  // namespace Platform::UI
