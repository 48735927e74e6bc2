#pragma once
// The enumerator name of a popup type, as the popup warnings show it ("SettingsPanel").

#include <string>

#include "Runtime/Game/Context/GameContext.h"

namespace Vorn::Game::Component::Popup {

std::string PopupTypeName(Context::GameContext popupType);

}  // namespace Vorn::Game::Component::Popup
