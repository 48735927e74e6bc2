#pragma once
// Temporary main-menu service: opens nothing; replaced by the real service.

#include "Runtime/Game/UI/Menus/MainMenu/IMainMenuService.h"

namespace Vorn::Game::UI::Menus::MainMenu {

class TemporaryMainMenuService : public IMainMenuService {
 public:
  // All three do nothing.
  void OpenStore() override;
  void OpenSkin() override;
  void OpenSetting() override;
};

}  // namespace Vorn::Game::UI::Menus::MainMenu
