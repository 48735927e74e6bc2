/*
 * Registers the view and a presenter that joins it to the toast manager. The manager is not
 * registered here, so the resolver must be able to find it elsewhere.
 */
#include "Runtime/Game/Component/IGNotification/IGNotiView.h"

#include "Runtime/Game/Component/IGNotification/IGPresenter.h"

namespace Vorn::Game::Component::IGNotification {

using Platform::DI::Lifetime;
using Platform::DI::Resolver;

void IGNotiView::Register(Platform::DI::ScopeBuilder& builder) {
  builder.RegisterComponent(*this);
  builder.Register<IGPresenter>(Lifetime::Singleton, [](Resolver& r) {
    return std::make_shared<IGPresenter>(r.Resolve<IGNotiView>(), r.Resolve<IIGNotiManager>());
  });
}

}  // namespace Vorn::Game::Component::IGNotification
