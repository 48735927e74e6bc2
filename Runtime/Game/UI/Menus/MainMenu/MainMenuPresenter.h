#pragma once
// The main-menu presenter the game scene's initializer starts. For now the temporary one; this header
// becomes the real class when it lands.

#include "Runtime/Game/UI/Menus/MainMenu/TemporaryMainMenuPresenter.h"

namespace Vorn::Game::UI::Menus::MainMenu {

using MainMenuPresenter = TemporaryMainMenuPresenter;

}  // namespace Vorn::Game::UI::Menus::MainMenu
