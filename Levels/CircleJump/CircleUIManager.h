#pragma once
// The circle jump's start button and tap-to-jump hint.

#include "Platform/Scene/Component.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"
#include "Platform/UI/Button.h"

namespace Vorn::Game::Levels::ZQ::CircleJump {

class CircleJumpGameManager;

class CircleUIManager : public Platform::Component {
 public:
  Platform::Ref<Platform::UI::Button> taptoStart;
  Platform::Ref<CircleJumpGameManager> gameManager;
  Platform::Ref<Platform::SceneObject> tapToJump;

  void TapToJump(bool show) {
    if (tapToJump) tapToJump->SetActive(show);
  }
  /// Hides the start button and lets the bar move.
  void StartGame();

  void Start() override;
  void OnDestroyed() override;

 private:
  int clickListener = -1;
};

}  // namespace Vorn::Game::Levels::ZQ::CircleJump
