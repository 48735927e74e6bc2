/*
 * Registers the scene's view, its service and its presenter in the scope; the presenter keeps a
 * reference to this view, so the view has to outlive it.
 */
#include "Runtime/Game/Component/Fail/FailView.h"

#include <memory>

#include "Runtime/Game/Component/Fail/FailPresenter.h"
#include "Runtime/Game/Component/Fail/FailService.h"

namespace Vorn::Game::Component::Fail {

void FailView::Register(Platform::DI::ScopeBuilder& builder) {
  builder.RegisterComponent(*this);
  builder.Register<IFailService, FailService>(Platform::DI::Lifetime::Singleton);
  builder.Register<FailPresenter>(Platform::DI::Lifetime::Singleton, [this](Platform::DI::Resolver& resolver) {
    return std::make_shared<FailPresenter>(*this, resolver.Resolve<IFailService>());
  });
}

}  // namespace Vorn::Game::Component::Fail
