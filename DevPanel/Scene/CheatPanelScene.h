#pragma once
// The developer panel's part of "GameScene": a small button in the top-left corner that opens and
// closes the panel, and the panel itself, hidden at start.

#include "DevPanel/Component/Cheat/CheatView.h"
#include "Platform/Scene/Scene.h"
#include "Platform/UI/RectTransform.h"

namespace Vorn::Scenes {

/// Builds the opener and the panel under `canvas`; the view is for the game scene's installer.
Game::Component::Cheat::CheatView* BuildCheatPanel(Platform::Scene& scene, Platform::UI::RectTransform* canvas);

}  // namespace Vorn::Scenes
