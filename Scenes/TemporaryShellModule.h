#pragma once
// Registers the shell presenters whose own views come later (main menu, purchases, remove-banner
// strip) with their temporary implementations, so the UI initializer can start them.

#include "Runtime/Game/RegisterModule.h"

namespace Vorn::Scenes {

class TemporaryShellModule : public Game::RegisterModule {
 public:
  void Register(Platform::DI::ContainerBuilder& builder) override;
};

}  // namespace Vorn::Scenes
