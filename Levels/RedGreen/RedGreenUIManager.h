#pragma once
// The level's screen: the on-screen stop light, the tutorial hint, the red-light warning and the clock.

#include "Levels/RedGreen/LightState.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"
#include "Platform/UI/Text.h"

namespace Vorn::Game::Levels::RedGreenLight {

class RedGreenUIManager : public Platform::Component {
 public:
  Platform::Ref<Platform::Animator> stopLight;
  Platform::Ref<Platform::SceneObject> tutorial;
  Platform::Ref<Platform::SceneObject> warning;
  Platform::Ref<Platform::UI::Text> timer;

  /// The first press hides the tutorial.
  void OnFirstInput();
  void OnLightStateChanged(LightState state);
  /// Shows or hides the tutorial (`open`) and the warning (`warn`).
  void SetActives(bool open, bool warn);
  /// Shows the clock as minutes and seconds, red from six seconds down.
  void UpdateText(float time);

  void OnCreated() override;
  void OnDestroyed() override;

 private:
  static constexpr float kFade = 0.1f;
  int stopLightHash = Platform::Animator::StringToHash("StopLight");
  int runLightHash = Platform::Animator::StringToHash("RunLight");
};

}  // namespace Vorn::Game::Levels::RedGreenLight
