/*
 * Wires the win screen into a container scope, with the scene's own view as the registered
 * component.
 */
#include "Runtime/Game/Component/Success/SuccessView.h"

#include <memory>

#include "Runtime/Game/Component/Success/SuccessPresenter.h"
#include "Runtime/Game/Component/Success/SuccessService.h"

namespace Vorn::Game::Component::Success {

void SuccessView::Register(Platform::DI::ScopeBuilder& builder) {
  builder.RegisterComponent(*this);
  builder.Register<ISuccessService, SuccessService>(Platform::DI::Lifetime::Singleton);
  // The presenter keeps a reference to this view, so the view must outlive it.
  builder.Register<SuccessPresenter>(Platform::DI::Lifetime::Singleton, [this](Platform::DI::Resolver&) {
    return std::make_shared<SuccessPresenter>(*this);
  });
}

}  // namespace Vorn::Game::Component::Success
