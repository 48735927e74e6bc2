#pragma once
// Switches the five-stones views (start, play, catch) by the virtual cameras' priorities and runs the
// start action once the first blend has had its time.

#include <functional>

#include "Platform/Render/Camera.h"
#include "Platform/Render/CameraBrain.h"
#include "Platform/Render/VirtualCamera.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Scene/Transform.h"
#include "Runtime/Game/Levels/Common/LevelBehaviour.h"

namespace Vorn::Game::Levels::FStone {

class FStoneCamManager : public Common::LevelBehaviour {
 public:
  static constexpr int kLivePriority = 25;
  static constexpr int kIdlePriority = 10;
  static constexpr float kViewBlend = 0.5f;
  static constexpr float kLightTurn = 0.1f;

  Platform::Ref<Platform::CameraBrain> camBrain;
  Platform::Ref<Platform::VirtualCamera> camStart;
  Platform::Ref<Platform::VirtualCamera> camGame;
  Platform::Ref<Platform::VirtualCamera> camCatch;
  Platform::Ref<Platform::Transform> light;
  Platform::Ref<Platform::Camera> mainCamera;
  float delayTime = 0;
  std::function<void()> startAction;

  Platform::Camera* MainCamera() const { return mainCamera.get(); }

  /// To the play view; after the blend's time, the start action and the light's turn.
  void ChangeCamera();
  void ChangeToCatch();
  void ChangeToGame();
  void SetAction(std::function<void()> action) { startAction = std::move(action); }

  void Start() override;
};

}  // namespace Vorn::Game::Levels::FStone
