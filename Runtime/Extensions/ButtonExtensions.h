#pragma once
// Binds on-screen controls to the game's actions through their click and value-change streams. A
// bound button click records where the pointer was (flying coins start there) and plays the button
// sound unless told not to; toggles and dropdowns always play it, input fields never. Each button's
// last binding is remembered so that a copy of the button can be given the same action.

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "Platform/Rx/Disposable.h"
#include "Platform/Scene/Ref.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Dropdown.h"
#include "Platform/UI/InputField.h"
#include "Platform/UI/Toggle.h"

namespace Vorn::Extensions {

class ButtonExtensions {
 public:
  ButtonExtensions() = delete;

  /// Screen position of the pointer at the last bound button click (z 0); zero until the first.
  static inline glm::vec3 LastClickPosition{0.0f};

  /// Each click: records LastClickPosition, plays the button sound when `runBtnSound`, calls `action`.
  /// Binding a button again keeps the earlier binding too, but replaces its remembered record.
  static Platform::Rx::Disposable AddObservableClickEvent(Platform::UI::Button* button, std::function<void()> action,
                                                          bool runBtnSound = true);
  /// The same, calling `action` with `data`.
  static Platform::Rx::Disposable AddObservableClickEvent(Platform::UI::Button* button,
                                                          std::function<void(int)> action, int data,
                                                          bool runBtnSound = true);
  /// Each change: plays the button sound, calls `action` with the chosen index.
  static Platform::Rx::Disposable AddObservableDropdownEvent(Platform::UI::Dropdown* dropdown,
                                                             std::function<void(int)> action);
  /// Each change: plays the button sound, calls `action` with the new state.
  static Platform::Rx::Disposable AddObservableToogleEvent(Platform::UI::Toggle* toggle,
                                                           std::function<void(bool)> action);
  /// Each change: calls `action` with the new text (no sound).
  static Platform::Rx::Disposable AddObservableInputFieldEvent(Platform::UI::InputField* inputField,
                                                               std::function<void(const std::string&)> action);

  /// Binds on `sourceButton` the binding remembered for `targetButton` (a plain one first, else an
  /// integer one). Without one it logs "Source button has no callback registered." and returns an empty
  /// disposable.
  static Platform::Rx::Disposable CopyButtonClickEvent(Platform::UI::Button* sourceButton,
                                                       Platform::UI::Button* targetButton);

 private:
  struct PlainBinding {
    std::function<void()> action;
    bool runBtnSound;
  };
  struct IntBinding {
    std::function<void(int)> action;
    bool runBtnSound;
    int data;
  };
  template <class Binding>
  using Records = std::vector<std::pair<Platform::Ref<Platform::UI::Button>, Binding>>;

  template <class Binding>
  static void Remember(Records<Binding>& records, Platform::UI::Button* button, Binding binding);
  template <class Binding>
  static const Binding* Find(const Records<Binding>& records, Platform::UI::Button* button);

  // Never pruned: a record stays after its subscription is disposed or its button destroyed.
  static inline Records<PlainBinding> _buttonCallbacks;
  static inline Records<IntBinding> _buttonCallbacks2;
};

}  // namespace Vorn::Extensions
