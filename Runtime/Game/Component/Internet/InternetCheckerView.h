#pragma once
// The panel telling the player there is no internet connection. Registers itself and the checker,
// which the container ticks every frame.

#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"
#include "Runtime/Game/RegisterModule.h"

namespace Vorn::Game::Component::Internet {

class InternetCheckerView : public RegisterModule {
 public:
  // Set by the scene builder.
  Platform::Ref<Platform::SceneObject> noInternetPanel;

  void Register(Platform::DI::ScopeBuilder& builder) override;
};

}  // namespace Vorn::Game::Component::Internet
