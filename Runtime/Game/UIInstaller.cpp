/*
 * Fills the scope builder for the game scene: it creates the main-menu context, lets the listed
 * views register themselves, then adds two singletons.
 */
#include "Runtime/Game/UIInstaller.h"

#include "Runtime/Game/Context/VornContext.h"
#include "Runtime/Game/UIInitializer.h"
#include "Runtime/SDK/Ad/SpecializedAdService.h"

namespace Vorn::Game {

using Platform::DI::Lifetime;

void UIInstaller::Configure(Platform::DI::ScopeBuilder& builder) {
  Context::VornContext::CreateContext(Context::GameContext::MainMenu);
  for (auto& module : registerModules) {
    if (auto* view = module.get()) view->Register(builder);
  }
  // Bound under the interface, which is the type UIInitializer asks the resolver for.
  builder.Register<SDK::Ad::ISpecializedAdService, SDK::Ad::SpecializedAdService>(Lifetime::Singleton);
  builder.Register<UIInitializer>(Lifetime::Singleton);
}

}  // namespace Vorn::Game
