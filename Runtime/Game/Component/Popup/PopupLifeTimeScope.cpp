/*
 * Builds a popup scene's container under a shared static parent scope and disposes it when the
 * component is destroyed. The parent must be set before the scene wakes; if it is unset or has
 * expired, the builder receives a null parent.
 */
#include "Runtime/Game/Component/Popup/PopupLifeTimeScope.h"

#include "Platform/DI/ScopeBuilder.h"

namespace Vorn::Game::Component::Popup {

std::weak_ptr<Platform::DI::LifetimeScope>& PopupLifeTimeScope::ParentScope() {
  static std::weak_ptr<Platform::DI::LifetimeScope> parent;
  return parent;
}

void PopupLifeTimeScope::SetParentScope(std::weak_ptr<Platform::DI::LifetimeScope> parent) {
  ParentScope() = std::move(parent);
}

void PopupLifeTimeScope::Configure(Platform::DI::ScopeBuilder& builder) {
  for (const auto& module : registerModules) {
    if (module) module->Register(builder);
  }
}

void PopupLifeTimeScope::OnCreated() {
  Platform::DI::ScopeBuilder builder(ParentScope().lock());
  Configure(builder);
  _container = builder.Build();
}

void PopupLifeTimeScope::OnDestroyed() {
  // Disposed explicitly, since a holder of the shared pointer could keep the container alive past
  // the reset.
  if (_container) _container->Dispose();
  _container.reset();
}

}  // namespace Vorn::Game::Component::Popup
