#pragma once
// Registers the shell presenter whose own view comes later (languages) with its temporary
// implementation, so the UI initializer can start it.

#include "Runtime/Game/RegisterModule.h"

namespace Vorn::Scenes {

class TemporaryShellModule : public Game::RegisterModule {
 public:
  void Register(Platform::DI::ContainerBuilder& builder) override;
};

}  // namespace Vorn::Scenes
