#pragma once
// Temporary presenter of the game scene's localized texts: its start does nothing, and it is replaced
// by the real presenter.

namespace Vorn::Game::Localization {

class TemporaryLocalizatorPresenter {
 public:
  /// Does nothing: no text is refilled.
  void Initialize();
};

}  // namespace Vorn::Game::Localization
