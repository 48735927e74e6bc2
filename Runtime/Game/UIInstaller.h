#pragma once
// Registers the shell's views of the game scene, each adding itself and its presenter or service,
// then the specialised ads service and the UI initializer.

#include <vector>

#include "Platform/DI/ScopeBuilder.h"
#include "Platform/Scene/Ref.h"
#include "Runtime/Game/RegisterModule.h"

namespace Vorn::Game {

class UIInstaller : public Platform::Component {
 public:
  /// The shell's views, in registration order; empty entries are skipped.
  std::vector<Platform::Ref<RegisterModule>> registerModules;

  void Configure(Platform::DI::ScopeBuilder& builder);
};

}  // namespace Vorn::Game
