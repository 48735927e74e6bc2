#pragma once
// The fail screen as set on the scene: its two buttons.

#include "Platform/Scene/Ref.h"
#include "Platform/UI/Button.h"
#include "Runtime/Game/RegisterModule.h"

namespace Vorn::Game::Component::Fail {

class FailView : public RegisterModule {
 public:
  Platform::Ref<Platform::UI::Button> replayBtn;
  Platform::Ref<Platform::UI::Button> nextBtn;

  /// Adds the view, IFailService as FailService (singleton) and FailPresenter (singleton).
  void Register(Platform::DI::ScopeBuilder& builder) override;
};

}  // namespace Vorn::Game::Component::Fail
