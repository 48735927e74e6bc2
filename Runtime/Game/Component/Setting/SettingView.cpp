/*
 * Registers the view and a presenter built around it; the factory captures this, so the view must
 * still exist when the container runs it.
 */
#include "Runtime/Game/Component/Setting/SettingView.h"

#include <memory>

#include "Runtime/Game/Component/Setting/SettingPresenter.h"

namespace Vorn::Game::Component::Setting {

void SettingView::Register(Platform::DI::ScopeBuilder& builder) {
  builder.RegisterComponent(*this);
  builder.RegisterEntryPoint<SettingPresenter>(Platform::DI::Lifetime::Singleton, [this](Platform::DI::Resolver&) {
    return std::make_shared<SettingPresenter>(*this);
  });
}

}  // namespace Vorn::Game::Component::Setting
