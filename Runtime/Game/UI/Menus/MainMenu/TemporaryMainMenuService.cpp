/*
 * Implements IMainMenuService with empty bodies, so store, skin and setting requests end here.
 */
#include "Runtime/Game/UI/Menus/MainMenu/TemporaryMainMenuService.h"

namespace Vorn::Game::UI::Menus::MainMenu {

void TemporaryMainMenuService::OpenStore() {}

void TemporaryMainMenuService::OpenSkin() {}

void TemporaryMainMenuService::OpenSetting() {}

}  // namespace Vorn::Game::UI::Menus::MainMenu
