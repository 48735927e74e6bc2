#pragma once
// The developer panel's four controls as set on the scene: each pairs one widget with its header text.

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Dropdown.h"
#include "Platform/UI/InputField.h"
#include "Platform/UI/Text.h"
#include "Platform/UI/Toggle.h"

namespace Vorn::Game::Tool::Cheat {

class CheatButton : public Platform::Component {
 public:
  Platform::Ref<Platform::UI::Button> myBtn;
  Platform::Ref<Platform::UI::Text> header;
};

class CheatDropdown : public Platform::Component {
 public:
  Platform::Ref<Platform::UI::Dropdown> dropDown;
  Platform::Ref<Platform::UI::Text> header;
};

class CheatInputfield : public Platform::Component {
 public:
  Platform::Ref<Platform::UI::InputField> field;
  Platform::Ref<Platform::UI::Text> header;
};

class CheatToogle : public Platform::Component {
 public:
  Platform::Ref<Platform::UI::Toggle> toogle;
  Platform::Ref<Platform::UI::Text> header;
};

}  // namespace Vorn::Game::Tool::Cheat
