/*
 * Resolves the view from the scope and gives the shared manager the topic that ends the play and
 * the delay to use.
 */
#include "Levels/Ponpon/PonponLevelManager.h"

#include "Levels/Ponpon/PonponEvents.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Levels::Ponpon {

PonponLevelManager::PonponLevelManager(Platform::DI::Resolver& resolver)
    : ScopedLevelManager(PonponEvents::LEVEL_COMPLETED, kShowDelay), levelView(resolver.Resolve<PonponLevelview>()) {}

void PonponLevelManager::Init() {
  // The view subscribes and fills its count before the base manager starts.
  if (levelView) levelView->Init();
  ScopedLevelManager::Init();
}

void PonponLevelManager::OnBeforeLevelEnd(bool isSucc) { Utils::VornLogger::Log(isSucc ? "Success" : "Fail"); }

}  // namespace Vorn::Game::Levels::Ponpon
