#include "Platform/UI/InputField.h"

namespace Platform::UI {

void InputField::SetText(const std::string& value) {
  if (content == value) return;
  content = value;
  changed.Invoke(content);
}

void InputField::ActivateInputField() {
  if (IsInteractable()) focused = true;
}

void InputField::EndEdit() {
  if (!focused) return;
  focused = false;
  ended.Invoke(content);
}

void InputField::OnPointerClick(const PointerEventData&) { ActivateInputField(); }

void InputField::OnDeactivated() {
  Control::OnDeactivated();
  EndEdit();
}

}  // namespace Platform::UI
