/*
 * Passes a tap on to the owning dropdown's Select, if there still is one.
 */
#include "Platform/UI/DropdownItem.h"

#include "Platform/UI/Dropdown.h"

namespace Platform::UI {

void DropdownItem::OnPointerClick(const PointerEventData&) {
  if (Dropdown* dropdown = owner.get()) dropdown->Select(index);
}

}  // namespace Platform::UI
