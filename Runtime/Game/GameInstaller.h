#pragma once
// The container of "GameScene", a child of the root container: the level framework, the shell's
// views and presenters, and the entry point that starts the level loop.

#include <memory>

#include "Platform/DI/LifetimeScope.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"

namespace Vorn::Game::Level {
class LevelInstaller;
}

namespace Vorn::Game {

class UIInstaller;

class GameInstaller : public Platform::Component {
 public:
  Platform::Ref<Level::LevelInstaller> levelInstaller;
  Platform::Ref<UIInstaller> uiInstaller;

  void OnCreated() override;
  void OnDestroyed() override;

  std::shared_ptr<Platform::DI::LifetimeScope> Scope() const { return scope; }

 private:
  std::shared_ptr<Platform::DI::LifetimeScope> scope;
};

}  // namespace Vorn::Game
