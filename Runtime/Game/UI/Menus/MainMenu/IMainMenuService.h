#pragma once
// What the main menu's buttons open.

namespace Vorn::Game::UI::Menus::MainMenu {

class IMainMenuService {
 public:
  virtual ~IMainMenuService() = default;
  /// Shows the shop panel.
  virtual void OpenStore() = 0;
  /// Shows the skin panel.
  virtual void OpenSkin() = 0;
  /// Shows the settings panel.
  virtual void OpenSetting() = 0;
};

}  // namespace Vorn::Game::UI::Menus::MainMenu
