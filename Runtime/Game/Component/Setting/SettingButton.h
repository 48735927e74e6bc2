#pragma once
// One on/off switch of the settings panel: its back image shows the on or off picture and its "off"
// mark shows while it is off. The button is the one on the same object.

#include "Platform/Scene/Component.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"

namespace Vorn::Game::Component::Setting {

class SettingButton : public Platform::Component {
 public:
  // Set by the scene builder.
  Platform::Ref<Platform::SceneObject> notObj;  // shown while the switch is off
  Platform::Ref<Platform::UI::Image> backImg;

  /// The button of this object, looked up on the first call (nullptr when there is none).
  Platform::UI::Button* Btn();

 private:
  Platform::Ref<Platform::UI::Button> _btn;
  bool _looked = false;
};

}  // namespace Vorn::Game::Component::Setting
