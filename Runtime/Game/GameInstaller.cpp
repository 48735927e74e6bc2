/*
 * Builds the game scene's container on top of the root one and hands it to the popup and level
 * scopes as their parent. Without a root nothing is built and scope stays null.
 */
#include "Runtime/Game/GameInstaller.h"

#include "Runtime/Game/Component/Popup/PopupLifeTimeScope.h"
#include "Runtime/Game/GameInitializer.h"
#include "Runtime/Game/Levels/Common/LevelScope.h"
#include "Runtime/Game/Level/LevelInstaller.h"
#include "Runtime/Game/LoadInstaller.h"
#include "Runtime/Game/UIInstaller.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game {

void GameInstaller::OnCreated() {
  auto root = LoadInstaller::RootScope();
  if (!root) {
    Utils::VornLogger::LogError("GameScene was loaded without the root container; its container is not built.");
    return;
  }
  Platform::DI::ScopeBuilder builder(root);
  // An installer left unassigned in the scene is skipped, and its registrations are then absent.
  if (auto* levels = levelInstaller.get()) levels->Configure(builder);
  if (auto* ui = uiInstaller.get()) ui->Configure(builder);
  builder.RegisterEntryPoint<GameInitializer>(Platform::DI::Lifetime::Singleton);
  scope = builder.Build();
  Vorn::Game::Component::Popup::PopupLifeTimeScope::SetParentScope(scope);
  Levels::Common::LevelScope::SetParentScope(scope);
}

void GameInstaller::OnDestroyed() {
  // Null when OnCreated found no root container.
  if (scope) scope->Dispose();
  scope.reset();
}

}  // namespace Vorn::Game
