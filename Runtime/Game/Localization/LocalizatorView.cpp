/*
 * Puts the view into the scope with a factory that resolves it and the language service for the
 * presenter.
 */
#include "Runtime/Game/Localization/LocalizatorView.h"

#include "Runtime/Game/Localization/LocalizatorPresenter.h"

namespace Vorn::Game::Localization {

using Platform::DI::Lifetime;
using Platform::DI::Resolver;

void LocalizatorView::Register(Platform::DI::ScopeBuilder& builder) {
  builder.RegisterComponent(*this);
  builder.Register<LocalizatorPresenter>(Lifetime::Singleton, [](Resolver& r) {
    // ILocalizatorService is not registered here, so the scope must get it elsewhere.
    return std::make_shared<LocalizatorPresenter>(r.Resolve<LocalizatorView>(), r.Resolve<ILocalizatorService>());
  });
}

}  // namespace Vorn::Game::Localization
