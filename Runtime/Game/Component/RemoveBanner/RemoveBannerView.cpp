/*
 * Registers the view and a presenter factory that captures it by reference. The view must
 * therefore outlive both the factory and the presenter.
 */
#include "Runtime/Game/Component/RemoveBanner/RemoveBannerView.h"

#include "Runtime/Game/Component/RemoveBanner/RemoveBannerPresenter.h"

namespace Vorn::Game::Component::RemoveBanner {

void RemoveBannerView::Register(Platform::DI::ScopeBuilder& builder) {
  builder.RegisterComponent(*this);
  builder.Register<RemoveBannerPresenter>(Platform::DI::Lifetime::Singleton, [this](Platform::DI::Resolver&) {
    return std::make_shared<RemoveBannerPresenter>(*this);
  });
}

}  // namespace Vorn::Game::Component::RemoveBanner
