/*
 * Passes the scene components held in the installer's pointers to the scope builder, through three
 * hooks that the base class declares. The pointers start as null, so the scene has to set them
 * before the hooks run.
 */
#include "Levels/Glass/GlassScopeInstaller.h"

#include "Levels/Glass/GlassLevelManager.h"
#include "Levels/Glass/GlassLevelView.h"
#include "Levels/Glass/GlassPlatformController.h"
#include "Levels/Glass/GlassPlayerController.h"
#include "Levels/Glass/GlassTimer.h"

namespace Vorn::Game::Levels::Glass {

void GlassScopeInstaller::SimpleComponents(Platform::DI::ScopeBuilder& builder) {
  RegisterSceneComponent(builder, mainCamera);
  RegisterSceneComponent(builder, glassTimer);
}

void GlassScopeInstaller::RegisterControllers(Platform::DI::ScopeBuilder& builder) {
  RegisterSceneComponent(builder, levelView);
  RegisterSceneComponent(builder, playerController);
  RegisterSceneComponent(builder, platformController);
}

void GlassScopeInstaller::RegisterManagers(Platform::DI::ScopeBuilder& builder) {
  // Registered by type alone; unlike the components above, the manager has no pointer here.
  RegisterManager<GlassLevelManager>(builder);
}

}  // namespace Vorn::Game::Levels::Glass
