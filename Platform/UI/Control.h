#pragma once
// Base of the interactive widgets (button, toggle, dropdown, input field, slider): the interactable
// switch, whether the pointer is over or pressing it, and being the selected widget.

#include "Platform/Scene/Component.h"
#include "Platform/UI/PointerEvents.h"

namespace Platform::UI {

class Control : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler {
 public:
  bool interactable() const { return isInteractable; }
  void SetInteractable(bool value) { isInteractable = value; }
  /// Interactable, enabled and active in the hierarchy: only then does the user reach it.
  bool IsInteractable() const { return isInteractable && isActiveAndEnabled(); }

  bool isPointerInside() const { return pointerInside; }
  bool isPointerDown() const { return pointerDown; }

  void OnPointerEnter(const PointerEventData&) override { pointerInside = true; }
  void OnPointerExit(const PointerEventData&) override { pointerInside = false; }
  void OnPointerDown(const PointerEventData&) override { pointerDown = true; }
  void OnPointerUp(const PointerEventData&) override { pointerDown = false; }

  /// The event system made this the selected widget (a press landed on it).
  virtual void OnSelect() {}
  /// Another press took the selection away.
  virtual void OnDeselect() {}

  void OnDeactivated() override {
    pointerInside = false;
    pointerDown = false;
  }

 private:
  bool isInteractable = true;
  bool pointerInside = false;
  bool pointerDown = false;
};

}  // namespace Platform::UI
