/*
 * Registers the scene's own view and a singleton LevelManager, whose factory resolves that view
 * and the ad service from the container.
 */
#include "Runtime/Game/Level/LevelView.h"

#include <memory>

#include "Runtime/Game/Level/LevelManager.h"
#include "Runtime/SDK/Ad/IAdService.h"

namespace Vorn::Game::Level {

void LevelView::Register(Platform::DI::ScopeBuilder& builder) {
  using namespace Platform::DI;
  builder.RegisterComponent(*this);
  builder
      .Register<LevelManager>(Lifetime::Singleton,
                              [](Resolver& r) {
                                // The manager keeps a reference to the view, so ordering the
                                // levels changes the view's own list.
                                return std::make_shared<LevelManager>(r.Resolve<LevelView>().get(),
                                                                      r.Resolve<SDK::Ad::IAdService>());
                              })
      .As<ILevelManager, IDisposable>();
}

}  // namespace Vorn::Game::Level
