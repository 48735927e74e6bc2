#pragma once
// Moves the level camera from its menu view to the board view (cam2Pos) in 1.5 s.

#include <functional>

#include "Platform/Render/Camera.h"
#include "Runtime/Game/Levels/Common/LevelBehaviour.h"

namespace Vorn::Game::Levels::ZQ::XOX {

class XOX_UIManager;

class XOX_CameraSet : public Common::LevelBehaviour {
 public:
  static constexpr float kMoveDuration = 1.5f;

  Platform::Camera* xoxCam = nullptr;
  Platform::Transform* cam1Pos = nullptr;
  Platform::Transform* cam2Pos = nullptr;
  XOX_UIManager* uiManager = nullptr;

  /// Moves and turns the camera to cam2Pos (linear, the shortest way); `done`, when given, runs once
  /// the turn has ended.
  void Init(std::function<void()> done);
  /// Calls `action` when there is one.
  void SendSignal(const std::function<void()>& action);

 private:
  Platform::Transform* _CamTransform = nullptr;
};

}  // namespace Vorn::Game::Levels::ZQ::XOX
