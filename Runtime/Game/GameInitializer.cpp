/*
 * Subscribes the level manager before its Initialize publishes the first level load, with the UI
 * set up in between.
 */
#include "Runtime/Game/GameInitializer.h"

namespace Vorn::Game {

GameInitializer::GameInitializer(Platform::DI::Resolver& r)
    : uiInitializer(r.Resolve<UIInitializer>()), levelManager(r.Resolve<Level::ILevelManager>()) {}

void GameInitializer::PostStart() {
  levelManager->SetSubscriptions();
  uiInitializer->Initialize();
  levelManager->Initialize();
}

}  // namespace Vorn::Game
