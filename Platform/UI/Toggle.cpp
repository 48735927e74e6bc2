/*
 * Stores the new state before notifying, so a listener that reads isOn sees it.
 */
#include "Platform/UI/Toggle.h"

namespace Platform::UI {

void Toggle::SetIsOn(bool value) {
  if (on == value) return;
  on = value;
  changed.Invoke(on);
}

void Toggle::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) SetIsOn(!on);
}

}  // namespace Platform::UI
