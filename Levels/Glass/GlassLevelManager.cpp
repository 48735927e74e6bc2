/*
 * Starts the glass level and announces its end. The constructor resolves its partners from the
 * scope and gives the base class the outcome topic and the delay.
 */
#include "Levels/Glass/GlassLevelManager.h"

#include "Levels/Glass/GlassLevelEvents.h"
#include "Levels/Glass/GlassLevelView.h"
#include "Levels/Glass/GlassPlatformController.h"
#include "Levels/Glass/GlassPlayerController.h"
#include "Runtime/Events/VornBus.h"

namespace Vorn::Game::Levels::Glass {

GlassLevelManager::GlassLevelManager(Platform::DI::Resolver& resolver)
    : ScopedLevelManager(GlassLevelEvents::LEVEL_COMPLETED, kShowDelay),
      levelView(resolver.Resolve<GlassLevelView>().get()),
      platformController(resolver.Resolve<GlassPlatformController>().get()),
      playerController(resolver.Resolve<GlassPlayerController>().get()) {}

void GlassLevelManager::Init() {
  if (auto* view = levelView.get()) view->Init();
  if (auto* player = playerController.get()) player->Init();
  // Last, so that no outcome is taken up before the view and the player are set up.
  ScopedLevelManager::Init();
}

// Sent for a win and a fall alike.
void GlassLevelManager::OnBeforeLevelEnd(bool) { Events::VornBus::Publish(GlassLevelEvents::LEVEL_END); }

void GlassLevelManager::Dispose() {
  disposables.Dispose();
  ScopedLevelManager::Dispose();
}

}  // namespace Vorn::Game::Levels::Glass
