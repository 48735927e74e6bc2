/*
 * Offers an Initialize with an empty body, so calling it changes nothing.
 */
#include "Runtime/Game/UI/Menus/MainMenu/TemporaryMainMenuPresenter.h"

namespace Vorn::Game::UI::Menus::MainMenu {

void TemporaryMainMenuPresenter::Initialize() {}

}  // namespace Vorn::Game::UI::Menus::MainMenu
