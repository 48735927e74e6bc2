#pragma once
// The bridge's camera: after the first jump it eases its follow offset to the playing view, and after
// the outcome to the ending view. A scene component outside the level scope.

#include <glm/glm.hpp>

#include "Platform/Render/VirtualCamera.h"
#include "Platform/Scene/Ref.h"
#include "Runtime/Game/Levels/Common/LevelBehaviour.h"

namespace Vorn::Game::Levels::Glass {

class GlassCameraController : public Common::LevelBehaviour {
 public:
  static constexpr float kMoveDelay = 0.75f;
  static constexpr float kMoveDuration = 1.0f;

  Platform::Ref<Platform::VirtualCamera> vCam;
  glm::vec3 playerStartPosition{0.0f, 6.0f, -8.0f};     // follow offset while playing
  glm::vec3 levelCompletedPosition{0.0f, 4.0f, -6.0f};  // follow offset after the outcome

  /// Takes the camera's follow component and subscribes (the start callback does the same).
  void Init();
  void SetSubscriptions();
  void PlayerStartPosition();
  void LevelCompletedPosition(bool isSucc);
  void Dispose() override;

 protected:
  void Start() override;

 private:
  /// After the delay, eases the follow offset from its value now to `offset`.
  void MoveTo(const glm::vec3& offset);

  Platform::Ref<Platform::VirtualCamera> follow;  // the component whose follow offset moves
  bool subscribed = false;
};

}  // namespace Vorn::Game::Levels::Glass
