/*
 * Adds the level's components and managers to the scope's builder in three overridden steps,
 * reading the component pointers from the installer's own public fields.
 */
#include "Levels/Ponpon/PonponScopeInstaller.h"

#include "Levels/Ponpon/PonponInputManager.h"
#include "Levels/Ponpon/PonponLevelManager.h"

namespace Vorn::Game::Levels::Ponpon {

void PonponScopeInstaller::SimpleComponents(Platform::DI::ScopeBuilder& builder) {
  RegisterSceneComponent(builder, mainCamera);
  RegisterSceneComponent(builder, ponponTimer);
  // The ball is the one component registered together with a member function, its Init; the others
  // pass the pointer alone.
  RegisterSceneComponent(builder, ponponBall, &PonponBall::Init);
}

void PonponScopeInstaller::RegisterControllers(Platform::DI::ScopeBuilder& builder) {
  RegisterSceneComponent(builder, playerController);
  RegisterSceneComponent(builder, levelView);
}

void PonponScopeInstaller::RegisterManagers(Platform::DI::ScopeBuilder& builder) {
  RegisterManager<PonponLevelManager>(builder);
  RegisterManager<PonponInputManager>(builder);
}

}  // namespace Vorn::Game::Levels::Ponpon
