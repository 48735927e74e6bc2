#pragma once
// Component of the game scene that lets the level framework's views register into the game container.
#include <vector>

#include "Platform/DI/ScopeBuilder.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"
#include "Runtime/Game/RegisterModule.h"

namespace Vorn::Game::Level {

class LevelInstaller : public Platform::Component {
 public:
  std::vector<Platform::Ref<RegisterModule>> registerModules;

  /// Every non-empty entry registers, in list order.
  void Configure(Platform::DI::ScopeBuilder& builder);
};

}  // namespace Vorn::Game::Level
