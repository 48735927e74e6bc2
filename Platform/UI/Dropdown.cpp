/*
 * Keeps the chosen index and the open list in step with the options. Show destroys the old list
 * object before building a new one, and changing the options while open runs it again. Indexes
 * given by callers pass through Clamp before they are stored.
 */
#include "Platform/UI/Dropdown.h"

#include <algorithm>

#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/DropdownList.h"

namespace Platform::UI {

void Dropdown::AddOptions(const std::vector<std::string>& texts) {
  items.insert(items.end(), texts.begin(), texts.end());
  if (expanded) Show(true);
}

void Dropdown::ClearOptions() {
  items.clear();
  chosen = 0;
  if (expanded) Show(true);
}

void Dropdown::Show(bool open) {
  if (SceneObject* old = shownList.get()) old->Destroy();
  shownList = nullptr;
  expanded = open;
  if (open) shownList = BuildDropdownList(*this);
}

std::string Dropdown::captionText() const {
  return chosen >= 0 && chosen < static_cast<int>(items.size()) ? items[chosen] : std::string();
}

int Dropdown::Clamp(int index) const {
  if (items.empty()) return 0;
  // With 3 options, 7 becomes 2 and -1 becomes 0.
  return std::clamp(index, 0, static_cast<int>(items.size()) - 1);
}

void Dropdown::SetValue(int index) {
  const int next = Clamp(index);
  if (next == chosen) return;
  chosen = next;
  changed.Invoke(chosen);
}

void Dropdown::SetValueWithoutNotify(int index) { chosen = Clamp(index); }

void Dropdown::Select(int index) {
  if (!IsInteractable()) return;
  // Closed before the value changes, so value listeners already find the list gone.
  Show(false);
  SetValue(index);
}

void Dropdown::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) Show(!expanded);
}

void Dropdown::OnDeactivated() {
  Control::OnDeactivated();
  // The list is placed under the top element, so hiding this object alone could leave it showing.
  Show(false);
}

}  // namespace Platform::UI
