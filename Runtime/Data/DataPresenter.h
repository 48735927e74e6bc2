#pragma once
// The first scene's save-data lifecycle: turns the app's pause and focus notifications into saves and
// into session start and end messages.

#include "Platform/DI/Resolver.h"
#include "Platform/Scene/Component.h"
#include "Runtime/Data/IDataService.h"

namespace Vorn::Data {

/// Publishes `SessionEvents.OnSessionEnd` when the app leaves and `OnSessionStart` when it comes back.
class DataPresenter : public Platform::Component {
 public:
  DataPresenter() = default;

  /// Injected by the root container (the presenter is a scene component registered as it is).
  void Construct(Platform::DI::Resolver& resolver);
  void Construct(IDataService& service) { dataService = &service; }

  void Start() override;
  void OnAppPause(bool pauseStatus) override;
  void OnAppFocus(bool hasFocus) override;

 private:
  /// Pause or focus loss: one save and one session end until the app comes back.
  void Close();
  void SessionStart();

  IDataService* dataService = nullptr;
  std::shared_ptr<IDataService> ownedService;
  bool _isDisposed = false;
  bool _isFirstOpen = true;
};

}  // namespace Vorn::Data
