/*
 * Edits a field's text at its end, with one shared reference to the field being edited so that
 * starting an edit ends another. The focused flag gates typing and deleting, and both go through
 * SetText so listeners hear them. Text is treated as UTF-8 and cut only between whole code points.
 */
#include "Platform/UI/InputField.h"

#include "Platform/Scene/Ref.h"

namespace Platform::UI {
namespace {

Ref<InputField>& Editing() {
  static Ref<InputField> field;
  return field;
}

// True for a UTF-8 continuation byte, whose top bits are 10: in the pair C3 A9, A9 passes and C3
// does not.
bool Continues(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

InputField* InputField::focusedField() {
  InputField* field = Editing().get();
  return field && field->focused ? field : nullptr;
}

void InputField::SetText(const std::string& value) {
  if (content == value) return;
  content = value;
  changed.Invoke(content);
}

void InputField::ActivateInputField() {
  if (!IsInteractable() || focused) return;
  if (InputField* other = focusedField(); other && other != this) other->EndEdit();
  focused = true;
  beforeEdit = content;
  Editing() = this;
}

void InputField::EndEdit() {
  if (!focused) return;
  // Cleared before the listeners run, so an EndEdit call from one of them returns at once.
  focused = false;
  if (Editing().get() == this) Editing() = nullptr;
  ended.Invoke(content);
}

void InputField::CancelEdit() {
  if (!focused) return;
  SetText(beforeEdit);
  EndEdit();
}

void InputField::Type(const std::string& typed) {
  for (size_t i = 0; i < typed.size();) {
    size_t end = i + 1;
    while (end < typed.size() && Continues(typed[end])) ++end;
    const auto lead = static_cast<unsigned char>(typed[i]);
    const bool control = lead < 0x20 || lead == 0x7F;
    // A listener may end the edit; the rest of the text then goes nowhere.
    if (!focused) return;
    if (!control) SetText(content + typed.substr(i, end - i));
    i = end;
  }
}

void InputField::DeleteBack() {
  if (!focused || content.empty()) return;
  size_t end = content.size() - 1;
  while (end > 0 && Continues(content[end])) --end;
  SetText(content.substr(0, end));
}

void InputField::OnPointerClick(const PointerEventData&) { ActivateInputField(); }

void InputField::OnDeactivated() {
  Control::OnDeactivated();
  EndEdit();
}

}  // namespace Platform::UI
