#pragma once
// The dalgona level's container scope and its configuration: the UI presenter (Scoped) and the level
// initializer (a start entry point, Singleton).

#include "Levels/Dalgona/DalgonaLevelInitializer.h"
#include "Levels/Dalgona/DalgonaUIPresenter.h"
#include "Runtime/Game/Levels/Common/LevelScope.h"
#include "Runtime/Game/Levels/Common/LevelScopeInstaller.h"

namespace Vorn::Game::Levels::DalgonaChallange {

class DalgonaLevelScopeInstaller : public Common::LevelScopeInstaller {
 protected:
  void RegisterManagers(Platform::DI::ScopeBuilder& builder) override {
    builder.Register<DalgonaUIPresenter>(Platform::DI::Lifetime::Scoped);
    builder.Register<DalgonaLevelInitializer>(Platform::DI::Lifetime::Singleton).AsSelf().AsEntryPoints();
  }
};

class DalgonaLevelScopeRegistry : public Common::LevelScope {};

}  // namespace Vorn::Game::Levels::DalgonaChallange
