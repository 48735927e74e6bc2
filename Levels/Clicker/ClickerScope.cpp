/*
 * Wires the clicker level together: the view feeds the screen manager, which feeds the count
 * manager, and the input manager and initializer sit on top as entry points. The managers are
 * registered under their interfaces, so their users resolve only those.
 */
#include "Levels/Clicker/ClickerScope.h"

#include <memory>

#include "Levels/Clicker/ClickerInitializer.h"
#include "Levels/Clicker/ClickerInputManager.h"
#include "Levels/Clicker/ClickerManager.h"
#include "Levels/Clicker/ClickerUIManager.h"

namespace Vorn::Game::Levels::Banana {

using Platform::DI::Lifetime;
using Platform::DI::Resolver;

void ClickerScope::Configure(Platform::DI::ScopeBuilder& builder) {
  ClickerUIView* view = clickerUIView.get();
  // Stops here with a clear message, because the next lines dereference the view.
  if (!view) throw Platform::DI::ResolveError("the clicker view is not set");
  builder.RegisterInstance(bananas);
  builder.RegisterComponent(*view);
  builder.Register<ClickerUIManager>(Lifetime::Scoped, [](Resolver& r) {
    return std::make_shared<ClickerUIManager>(r.Resolve<ClickerUIView>().get());
  }).As<IClickerUIManager>();
  builder.Register<ClickerManager>(Lifetime::Scoped, [](Resolver& r) {
    // The constructor takes the list by value, so the manager holds its own copy and later changes
    // to the scope's list do not reach it.
    return std::make_shared<ClickerManager>(r.Resolve<IClickerUIManager>(), *r.Resolve<Bananas>());
  }).As<IClickerManager>();
  builder.RegisterEntryPoint<ClickerInputManager>(Lifetime::Scoped, [](Resolver& r) {
    return std::make_shared<ClickerInputManager>(r.Resolve<IClickerManager>(), *r.Resolve<Bananas>());
  });
  builder.RegisterEntryPoint<ClickerInitializer>(Lifetime::Scoped, [](Resolver& r) {
    return std::make_shared<ClickerInitializer>(r.Resolve<IClickerManager>(), r.Resolve<IClickerUIManager>());
  });
}

}  // namespace Vorn::Game::Levels::Banana
