#include "Platform/UI/Dropdown.h"

#include <algorithm>

namespace Platform::UI {

void Dropdown::AddOptions(const std::vector<std::string>& texts) { items.insert(items.end(), texts.begin(), texts.end()); }

void Dropdown::ClearOptions() {
  items.clear();
  chosen = 0;
}

std::string Dropdown::captionText() const {
  return chosen >= 0 && chosen < static_cast<int>(items.size()) ? items[chosen] : std::string();
}

int Dropdown::Clamp(int index) const {
  if (items.empty()) return 0;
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
  expanded = false;
  SetValue(index);
}

void Dropdown::OnPointerClick(const PointerEventData&) {
  if (IsInteractable()) expanded = !expanded;
}

void Dropdown::OnDeactivated() {
  Control::OnDeactivated();
  expanded = false;
}

}  // namespace Platform::UI
