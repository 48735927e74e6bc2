/*
 * Keeps one fixed record per kind, built on the first call to Of and alive until the program ends,
 * so the presenter can hold a reference to it instead of a copy.
 */
#include "Runtime/Game/Component/IAPPopup/IAPVideoPopupKind.h"

#include "Runtime/Events/ButtonEvents.h"

namespace Vorn::Game::Component::IAPPopup {

const IAPVideoKindInfo& IAPVideoKindInfo::Of(IAPVideoKind kind) {
  static const IAPVideoKindInfo gold{Resource::ResourceType::Gold, Events::ButtonEvents::GOLD_CLAIM_COUNTDOWN,
                                     &Events::ButtonEvents::ON_GOLDVIDEO_CLICK, true, true};
  static const IAPVideoKindInfo energy{Resource::ResourceType::Energy, Events::ButtonEvents::ENERGY_CLAIM_COUNTDOWN,
                                       &Events::ButtonEvents::ON_ENERGYVIDEO_CLICK, false, false};
  return kind == IAPVideoKind::Gold ? gold : energy;
}

}  // namespace Vorn::Game::Component::IAPPopup
