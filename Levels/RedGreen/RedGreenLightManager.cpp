/*
 * Cross-fades the lamp animator to the state that belongs to each published light, listening from
 * creation until disposal.
 */
#include "Levels/RedGreen/RedGreenLightManager.h"

#include "Levels/RedGreen/RGLLevelEvents.h"
#include "Runtime/Events/VornBus.h"

namespace Vorn::Game::Levels::RedGreenLight {

using Events::VornBus;

void RedGreenLightManager::OnCreated() {
  VornBus::Subscribe(RGLLevelEvents::LIGHT_CHANGED, this, &RedGreenLightManager::LightChanged);
}

void RedGreenLightManager::Dispose() {
  // Names the same message, object and method as OnCreated, so that it matches that subscription.
  VornBus::Unsubscribe(RGLLevelEvents::LIGHT_CHANGED, this, &RedGreenLightManager::LightChanged);
}

void RedGreenLightManager::LightChanged(LightState state) {
  if (!anim) return;
  switch (state) {
    case LightState::Red:
      anim->CrossFade(openLight, kFade);
      break;
    case LightState::ReadyToRed:
      anim->CrossFade(flashLight, kFade);
      break;
    case LightState::Green:
      anim->CrossFade(closeLight, kFade);
      break;
  }
}

// Needs no light message, so the lamps come on whatever light was shown last.
void RedGreenLightManager::OpenLights() {
  if (anim) anim->CrossFade(openLight, kFade);
}

}  // namespace Vorn::Game::Levels::RedGreenLight
