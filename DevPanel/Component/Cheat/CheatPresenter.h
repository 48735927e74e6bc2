#pragma once
// Binds the developer panel's controls to the service and shows the saved values in them. Started
// with the game scene's container, before the shell's initialisations; the bindings last as long as
// the container.

#include <memory>

#include "Platform/DI/EntryPoints.h"
#include "Platform/Rx/Disposable.h"
#include "DevPanel/Component/Cheat/ICheatService.h"

namespace Vorn::Game::Component::Cheat {

class CheatView;

class CheatPresenter : public Platform::DI::IStartEntry, public Platform::DI::IDisposable {
 public:
  CheatPresenter(CheatView& view, std::shared_ptr<ICheatService> service);

  /// Binds the four controls, then shows the saved language, ads switch and level (without
  /// notifying, so nothing is written back) and names the language list's header "Language".
  void Start() override;
  /// Releases the bindings with the container.
  void Dispose() override { _disposables.Dispose(); }

 private:
  void Bind();
  void ShowSavedValues();

  CheatView& cheatView;
  std::shared_ptr<ICheatService> cheatService;
  Platform::Rx::CompositeDisposable _disposables;
};

}  // namespace Vorn::Game::Component::Cheat
