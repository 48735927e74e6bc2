/*
 * Caches the button lookup, a failed one included, so the object is searched once.
 */
#include "Runtime/Game/Component/Setting/SettingButton.h"

namespace Vorn::Game::Component::Setting {

Platform::UI::Button* SettingButton::Btn() {
  if (!_looked) {
    _btn = sceneObject()->Get<Platform::UI::Button>();
    _looked = true;
  }
  return _btn.get();
}

}  // namespace Vorn::Game::Component::Setting
