#pragma once
// The splash screen shown from launch until "GameScene" has loaded.

#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"

namespace Vorn::Game {

class SplashView : public Platform::Component {
 public:
  Platform::Ref<Platform::SceneObject> splashScreen;

  void Start() override {}
  /// Tracking permission request; nothing to ask on this platform.
  static void AttPermissionRequest() {}
};

}  // namespace Vorn::Game
