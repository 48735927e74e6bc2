#pragma once
// Temporary main-menu presenter: its start does nothing; replaced by the real presenter.

namespace Vorn::Game::UI::Menus::MainMenu {

class TemporaryMainMenuPresenter {
 public:
  /// Does nothing: no button is bound and no message subscribed.
  void Initialize();
};

}  // namespace Vorn::Game::UI::Menus::MainMenu
