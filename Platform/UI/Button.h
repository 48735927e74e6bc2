#pragma once
// A push button: a click is a press and a release on it while it is interactable.

#include "Platform/Rx/Observable.h"
#include "Platform/UI/Control.h"
#include "Platform/UI/Signal.h"

namespace Platform::UI {

class Button : public Control, public IPointerClickHandler {
 public:
  Signal<>& onClick() { return clicked; }
  /// One Unit per click.
  Rx::Observable<Rx::Unit> OnClickAsObservable() { return clicked.AsObservable(); }

  /// Clicks as the user would: nothing happens unless the button is interactable and active.
  /// Returns whether the click went through.
  bool Click();

  void OnPointerClick(const PointerEventData& data) override;

 private:
  Signal<> clicked;
};

}  // namespace Platform::UI
