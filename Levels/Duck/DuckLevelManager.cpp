/*
 * Resolves the level's view and, on Init, opens it before the base manager starts; a null view is
 * simply skipped.
 */
#include "Levels/Duck/DuckLevelManager.h"

#include "Levels/Duck/DuckLevelEvents.h"

namespace Vorn::Game::Levels::Duck {

DuckLevelManager::DuckLevelManager(Platform::DI::Resolver& resolver)
    : ScopedLevelManager(DuckLevelEvents::LEVEL_COMPLETED, kShowDelay), levelView(resolver.Resolve<DuckLevelView>()) {}

void DuckLevelManager::Init() {
  if (levelView) levelView->Init();
  ScopedLevelManager::Init();
}

}  // namespace Vorn::Game::Levels::Duck
