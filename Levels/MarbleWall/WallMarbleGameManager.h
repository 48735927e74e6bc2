#pragma once
// Runs the marble wall: the opponent throws first while the camera comes round; then the player's
// three marbles; the level is won when the player's best marble (nearest the wall without touching
// it) lies nearer the wall than the opponent's.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "Levels/MarbleWall/WallMarbleThrow.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Scene/Transform.h"
#include "Runtime/Game/Levels/Common/LevelBehaviour.h"

namespace Vorn::Game::Levels::MarbleWall {

class WallMarbleInputManager;
class WallMarbleUIManager;

class WallMarbleGameManager : public Common::LevelBehaviour {
 public:
  static constexpr float kEnemyDelay = 0.5f;
  static constexpr float kEnemyPower = 8.0f;
  static constexpr float kEnemyThrowX = 2.68f;
  static constexpr float kCameraDelay = 2.0f;
  static constexpr float kCameraTime = 1.0f;
  static constexpr float kResultView = 2.0f;
  static constexpr float kShowDelay = 1.0f;
  static constexpr float kLineY = -0.052f;

  std::vector<Platform::Ref<WallMarbleThrow>> marbles;  // the player's three
  Platform::Ref<WallMarbleThrow> enemyMarble;
  Platform::Ref<WallMarbleUIManager> uiManager;
  Platform::Ref<WallMarbleInputManager> inputManager;
  Platform::Ref<Platform::Transform> cam;
  Platform::Ref<Platform::Animator> enemyAnimator;
  Platform::Ref<Platform::Transform> marbleHolder;
  Platform::Ref<Platform::SceneObject> lineEnemey;
  Platform::Ref<Platform::SceneObject> linePlayer;
  Platform::Ref<Platform::SceneObject> confetti;
  std::string throwTrigger = "Throw";
  glm::vec3 camStartPos{0};
  glm::vec3 camTargetPos{0};
  glm::vec3 camStartRot{0};
  glm::vec3 camTargetRot{0};
  float maxZ = 21.93f;

  /// Puts player marble `i` in hand.
  void GetMarble(int i);
  /// The result view, then the end message.
  void Result();
  /// The best z among the player's marbles: the largest above 0 and short of the wall line (0 when none).
  float BestZ() const;

 protected:
  void Start() override;

 private:
  void Opening();
};

}  // namespace Vorn::Game::Levels::MarbleWall
