/*
 * Fills the level's scope in three hooks: first the camera, then the scene components the play
 * uses, then the two managers made by type. The first two hooks register pointers held in the
 * installer's fields.
 */
#include "Levels/Duck/DuckScopeInstaller.h"

#include "Levels/Duck/DuckInputManager.h"
#include "Levels/Duck/DuckLevelManager.h"

namespace Vorn::Game::Levels::Duck {

void DuckScopeInstaller::SimpleComponents(Platform::DI::ScopeBuilder& builder) {
  RegisterSceneComponent(builder, mainCamera);
}

void DuckScopeInstaller::RegisterControllers(Platform::DI::ScopeBuilder& builder) {
  RegisterSceneComponent(builder, levelView);
  RegisterSceneComponent(builder, ballController);
  RegisterSceneComponent(builder, cannonController);
  RegisterSceneComponent(builder, clownController);
  RegisterSceneComponent(builder, duckTimer);
}

// Managers are registered by type alone, with no instance from the scene passed in.
void DuckScopeInstaller::RegisterManagers(Platform::DI::ScopeBuilder& builder) {
  RegisterManager<DuckInputManager>(builder);
  RegisterManager<DuckLevelManager>(builder);
}

}  // namespace Vorn::Game::Levels::Duck
