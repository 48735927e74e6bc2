#pragma once
// The developer panel as set on the game scene: a test button, the language list, the level field
// and the ads switch. Registers itself, its service and the presenter that binds the controls.

#include "DevPanel/Tool/Cheat/CheatControls.h"
#include "Platform/Scene/Ref.h"
#include "Runtime/Game/RegisterModule.h"

namespace Vorn::Game::Component::Cheat {

class CheatView : public RegisterModule {
 public:
  Platform::Ref<Tool::Cheat::CheatButton> showSuccessBtn;
  Platform::Ref<Tool::Cheat::CheatDropdown> languageDrp;
  Platform::Ref<Tool::Cheat::CheatInputfield> levelInputFld;
  Platform::Ref<Tool::Cheat::CheatToogle> adToggle;

  /// Adds the view, ICheatService as CheatService (transient) and CheatPresenter as an entry point
  /// (singleton), started with the container.
  void Register(Platform::DI::ScopeBuilder& builder) override;
};

}  // namespace Vorn::Game::Component::Cheat
