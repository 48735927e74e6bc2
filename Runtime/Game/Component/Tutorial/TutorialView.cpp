/*
 * Registers the tutorial view, its service and the presenter that joins the two.
 */
#include "Runtime/Game/Component/Tutorial/TutorialView.h"

#include <memory>

#include "Runtime/Game/Component/Tutorial/TutorialPresenter.h"
#include "Runtime/Game/Component/Tutorial/TutorialService.h"

namespace Vorn::Game::Component::Tutorial {

using Platform::DI::Lifetime;
using Platform::DI::Resolver;

void TutorialView::Register(Platform::DI::ScopeBuilder& builder) {
  builder.RegisterComponent(*this);
  builder.Register<ITutorialService, TutorialService>(Lifetime::Singleton);
  // The presenter resolves the service by its interface, so it fills the same singleton that other
  // users of the scope receive.
  builder.RegisterEntryPoint<TutorialPresenter>(Lifetime::Singleton, [this](Resolver& r) {
    return std::make_shared<TutorialPresenter>(*this, r.Resolve<ITutorialService>());
  });
}

}  // namespace Vorn::Game::Component::Tutorial
