#pragma once
// Opens the main menu's panels by asking the popups to show them.

#include "Runtime/Game/UI/Menus/MainMenu/IMainMenuService.h"

namespace Vorn::Game::UI::Menus::MainMenu {

class MainMenuService : public IMainMenuService {
 public:
  /// "popup_events.show_popup" with ShopPanel (no caller: whether the scene holds one is scene data).
  void OpenStore() override;
  /// "popup_events.show_popup" with SkinPanel (no caller, as above).
  void OpenSkin() override;
  /// "popup_events.show_popup" with SettingsPanel.
  void OpenSetting() override;
};

}  // namespace Vorn::Game::UI::Menus::MainMenu
