#pragma once
// The five purchase popups, each a scene of its own that the popup framework loads by name.

#include <vector>

#include "Runtime/Game/Component/Popup/PopupScene.h"

namespace Vorn::Scenes {

/// The popup types and scene names, for the game scene's popup view.
std::vector<Game::Component::Popup::PopupScene> PurchasePopupScenes();
/// Registers the five scene builders.
void RegisterPurchasePopupScenes();

}  // namespace Vorn::Scenes
