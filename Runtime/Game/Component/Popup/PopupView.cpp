/*
 * Turns the configured scene list into a lookup by type and wires the popup objects into the
 * container. The presenter is given the same singleton service that other users of the container
 * resolve.
 */
#include "Runtime/Game/Component/Popup/PopupView.h"

#include "Runtime/Game/Component/Popup/PopupPresenter.h"
#include "Runtime/Game/Component/Popup/PopupService.h"

namespace Vorn::Game::Component::Popup {

using Platform::DI::Lifetime;
using Platform::DI::Resolver;

const ScenePopupMap& PopupView::ScenePopups() {
  if (!_scenePopupsBuilt) {
    // The lookup is built once, even from an empty list, so later changes to `popups` have no
    // effect.
    _scenePopupsBuilt = true;
    for (const PopupScene& entry : popups) _scenePopups.emplace(entry.popupType, entry);
  }
  return _scenePopups;
}

void PopupView::Register(Platform::DI::ScopeBuilder& builder) {
  builder.RegisterComponent(*this);
  builder.Register<IPopupService, PopupService>(Lifetime::Singleton);
  builder.Register<PopupPresenter>(Lifetime::Singleton, [](Resolver& r) {
    return std::make_shared<PopupPresenter>(r.Resolve<PopupView>(), r.Resolve<IPopupService>(), r);
  });
}

}  // namespace Vorn::Game::Component::Popup
