#pragma once
// The game container's entry point: after the container has started, hands control to the level loop.

#include <memory>

#include "Platform/DI/EntryPoints.h"
#include "Platform/DI/Resolver.h"
#include "Runtime/Game/Level/ILevelManager.h"
#include "Runtime/Game/UIInitializer.h"

namespace Vorn::Game {

class GameInitializer : public Platform::DI::IStartEntry, public Platform::DI::IPostStartEntry {
 public:
  explicit GameInitializer(Platform::DI::Resolver& resolver);

  void Start() override {}
  /// Level subscriptions, the thirteen initialisations, then the first level load.
  void PostStart() override;

 private:
  std::shared_ptr<UIInitializer> uiInitializer;
  std::shared_ptr<Level::ILevelManager> levelManager;
};

}  // namespace Vorn::Game
