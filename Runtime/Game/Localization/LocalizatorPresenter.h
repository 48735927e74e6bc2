#pragma once
// Fills every registered text of the game scene from the current language table, at its start (the
// change announced by the start-up load waits on the bus for it) and after every later load.

#include <memory>

#include "Platform/DI/EntryPoints.h"
#include "Runtime/Game/Localization/ILocalizatorService.h"
#include "Runtime/Game/Localization/LocalizatorView.h"

namespace Vorn::Game::Localization {

class LocalizatorPresenter : public Platform::DI::IDisposable {
 public:
  LocalizatorPresenter(std::shared_ptr<LocalizatorView> view, std::shared_ptr<ILocalizatorService> service);

  /// Subscribes SetAllTextboxes to "localization_events.on_change".
  void Initialize();
  /// Sets each screen entry, then each world entry, to its localized text (rich text on); entries
  /// whose text is gone are skipped.
  void SetAllTextboxes();
  /// Stops listening when the game scene's container ends.
  void Dispose() override;

 private:
  std::shared_ptr<LocalizatorView> localizatorView;
  std::shared_ptr<ILocalizatorService> localizatorService;
  bool subscribed = false;
};

}  // namespace Vorn::Game::Localization
