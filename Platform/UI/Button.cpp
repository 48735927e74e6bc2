/*
 * Pointer clicks and calls from code share Click, which signals only while IsInteractable holds.
 */
#include "Platform/UI/Button.h"

namespace Platform::UI {

bool Button::Click() {
  if (!IsInteractable()) return false;
  clicked.Invoke();
  return true;
}

void Button::OnPointerClick(const PointerEventData&) { Click(); }

}  // namespace Platform::UI
