/*
 * Wraps each control's event stream in a null check and a subscription whose lambda holds its own
 * copy of the action. Button bindings are also written to one of two static lists, one per action
 * signature, keyed by button pointer. CopyButtonClickEvent reads those lists and goes back through
 * AddObservableClickEvent, so a copied button gets a record of its own and can be copied in turn.
 */
#include "Runtime/Extensions/ButtonExtensions.h"

#include "Platform/Input/Input.h"
#include "Runtime/Extensions/ButtonSound.h"
#include "Runtime/Utils/ErrorLine.h"

namespace Vorn::Extensions {

using Platform::Rx::Disposable;
using Platform::UI::Button;

namespace {

void RecordClickPosition() {
  const glm::vec3 p = Platform::Input::mousePosition();
  ButtonExtensions::LastClickPosition = glm::vec3(p.x, p.y, 0.0f);
}

}  // namespace

template <class Binding>
void ButtonExtensions::Remember(Records<Binding>& records, Button* button, Binding binding) {
  // Matches on pointer identity, so a button has at most one record per list: binding A and then B
  // leaves only B to copy, while both subscriptions keep running their own action.
  for (auto& [ref, existing] : records) {
    if (ref.get() == button) {
      existing = std::move(binding);
      return;
    }
  }
  records.emplace_back(Platform::Ref<Button>(button), std::move(binding));
}

template <class Binding>
const Binding* ButtonExtensions::Find(const Records<Binding>& records, Button* button) {
  // Without this check a null argument could match a record whose reference yields null.
  if (!button) return nullptr;
  for (const auto& [ref, binding] : records) {
    // Points into the vector, so it is valid only until a record is added to the list.
    if (ref.get() == button) return &binding;
  }
  return nullptr;
}

Disposable ButtonExtensions::AddObservableClickEvent(Button* button, std::function<void()> action, bool runBtnSound) {
  // A null button leaves no record behind and yields an empty disposable.
  if (!button) return {};
  Remember(_buttonCallbacks, button, PlainBinding{action, runBtnSound});
  return button->OnClickAsObservable().Subscribe([action, runBtnSound](const Platform::Rx::Unit&) {
    // Recorded before the action runs, so the action can already read this click's position.
    RecordClickPosition();
    if (runBtnSound) PublishButtonSound();
    action();
  });
}

Disposable ButtonExtensions::AddObservableClickEvent(Button* button, std::function<void(int)> action, int data,
                                                     bool runBtnSound) {
  if (!button) return {};
  Remember(_buttonCallbacks2, button, IntBinding{action, runBtnSound, data});
  return button->OnClickAsObservable().Subscribe([action, data, runBtnSound](const Platform::Rx::Unit&) {
    RecordClickPosition();
    if (runBtnSound) PublishButtonSound();
    action(data);
  });
}

Disposable ButtonExtensions::AddObservableDropdownEvent(Platform::UI::Dropdown* dropdown,
                                                        std::function<void(int)> action) {
  if (!dropdown) return {};
  return dropdown->OnValueChangedAsObservable().Subscribe([action](const int& index) {
    PublishButtonSound();
    action(index);
  });
}

Disposable ButtonExtensions::AddObservableToogleEvent(Platform::UI::Toggle* toggle, std::function<void(bool)> action) {
  if (!toggle) return {};
  return toggle->OnValueChangedAsObservable().Subscribe([action](const bool& isOn) {
    PublishButtonSound();
    action(isOn);
  });
}

Disposable ButtonExtensions::AddObservableInputFieldEvent(Platform::UI::InputField* inputField,
                                                          std::function<void(const std::string&)> action) {
  if (!inputField) return {};
  return inputField->OnValueChangedAsObservable().Subscribe([action](const std::string& text) { action(text); });
}

Disposable ButtonExtensions::CopyButtonClickEvent(Button* sourceButton, Button* targetButton) {
  if (const PlainBinding* plain = Find(_buttonCallbacks, targetButton)) {
    const PlainBinding copy = *plain;  // binding adds a record, which may move the one we read
    return AddObservableClickEvent(sourceButton, copy.action, copy.runBtnSound);
  }
  // Reached only when no plain record exists, so a button bound both ways copies its plain action
  // even if the integer one is newer.
  if (const IntBinding* withData = Find(_buttonCallbacks2, targetButton)) {
    const IntBinding copy = *withData;
    return AddObservableClickEvent(sourceButton, copy.action, copy.data, copy.runBtnSound);
  }
  Utils::WriteErrorLine("Source button has no callback registered.");
  return {};
}

}  // namespace Vorn::Extensions
