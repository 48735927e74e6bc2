/*
 * Wires the panel into the container: resolving the presenter creates the one service that its
 * control bindings then share.
 */
#include "DevPanel/Component/Cheat/CheatView.h"

#include <memory>

#include "DevPanel/Component/Cheat/CheatPresenter.h"
#include "DevPanel/Component/Cheat/CheatService.h"

namespace Vorn::Game::Component::Cheat {

using Platform::DI::Lifetime;
using Platform::DI::Resolver;

void CheatView::Register(Platform::DI::ScopeBuilder& builder) {
  builder.RegisterComponent(*this);
  // Both factories capture this view as a raw pointer, so it must still exist when the container
  // runs them.
  builder.Register<ICheatService>(Lifetime::Transient,
                                  [this](Resolver&) { return std::make_shared<CheatService>(this); });
  builder.RegisterEntryPoint<CheatPresenter>(Lifetime::Singleton, [this](Resolver& r) {
    return std::make_shared<CheatPresenter>(*this, r.Resolve<ICheatService>());
  });
}

}  // namespace Vorn::Game::Component::Cheat
