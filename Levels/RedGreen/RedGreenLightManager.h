#pragma once
// The field's lamps: off on green, flashing while the doll turns, on for red and at the end.

#include "Levels/RedGreen/LightState.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"

namespace Vorn::Game::Levels::RedGreenLight {

class RedGreenLightManager : public Platform::Component {
 public:
  Platform::Ref<Platform::Animator> anim;

  void LightChanged(LightState state);
  /// Lamps on (the end of the play).
  void OpenLights();
  /// Stops listening to the light.
  void Dispose();

  void OnCreated() override;
  void OnDestroyed() override { Dispose(); }

 private:
  static constexpr float kFade = 0.05f;
  int openLight = Platform::Animator::StringToHash("LightOn");
  int closeLight = Platform::Animator::StringToHash("LightOff");
  int flashLight = Platform::Animator::StringToHash("LightFlash");
};

}  // namespace Vorn::Game::Levels::RedGreenLight
