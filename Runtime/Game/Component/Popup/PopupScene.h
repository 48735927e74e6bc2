#pragma once
// Which scene holds the popup of a type that lives in a scene of its own.

#include <string>

#include "Runtime/Game/Context/GameContext.h"

namespace Vorn::Game::Component::Popup {

struct PopupScene {
  Context::GameContext popupType = Context::GameContext::None;
  std::string sceneName;
};

}  // namespace Vorn::Game::Component::Popup
