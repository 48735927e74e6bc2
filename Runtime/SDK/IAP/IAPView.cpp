/*
 * Puts the view, as an already built component, and a single IAPPresenter into the container.
 */
#include "Runtime/SDK/IAP/IAPView.h"

#include "Runtime/SDK/IAP/IAPPresenter.h"

namespace Vorn::SDK::IAP {

void IAPView::Register(Platform::DI::ScopeBuilder& builder) {
  builder.RegisterComponent(*this);
  builder.Register<IAPPresenter>(Platform::DI::Lifetime::Singleton);
}

}  // namespace Vorn::SDK::IAP
