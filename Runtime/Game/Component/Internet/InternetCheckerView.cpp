/*
 * Registers the view and its checker as an entry point; the factory resolves the view from the
 * same container, which is why the view is registered as a component as well.
 */
#include "Runtime/Game/Component/Internet/InternetCheckerView.h"

#include "Runtime/Game/Component/Internet/InternetCheckerPresenter.h"

namespace Vorn::Game::Component::Internet {

using Platform::DI::Lifetime;
using Platform::DI::Resolver;

void InternetCheckerView::Register(Platform::DI::ScopeBuilder& builder) {
  builder.RegisterComponent(*this);
  builder.RegisterEntryPoint<InternetCheckerPresenter>(Lifetime::Singleton, [](Resolver& r) {
    return std::make_shared<InternetCheckerPresenter>(r.Resolve<InternetCheckerView>());
  });
}

}  // namespace Vorn::Game::Component::Internet
