#pragma once
// The first thing a scoped level's scene builder makes: the level's scope and its installer, each on an
// object of the name the scene passes, the scope holding the installer. Made first, the scope is built
// before anything else of the level wakes; the builder then fills in the installer it is given back.
//
//   auto* installer = Common::AddLevelScope<PonponScope, PonponScopeInstaller>(scene, "PonponScope",
//                                                                              "PonponScopeInstaller");
//   ...
//   installer->mainCamera = camera;

#include <string>

#include "Platform/Scene/Scene.h"
#include "Platform/Scene/SceneObject.h"

namespace Vorn::Game::Levels::Common {

template <class Scope, class Installer>
Installer* AddLevelScope(Platform::Scene& scene, const std::string& scopeName, const std::string& installerName) {
  auto* scope = scene.CreateSceneObject(scopeName)->AddComponent<Scope>();
  auto* installer = scene.CreateSceneObject(installerName)->AddComponent<Installer>();
  scope->_installer = installer;
  return installer;
}

}  // namespace Vorn::Game::Levels::Common
