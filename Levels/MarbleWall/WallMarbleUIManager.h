#pragma once
// The marble wall's screen: the marbles left, the hit-the-wall text, the swipe hint, the info and
// health panels, and the camera shake when a marble hits the wall.

#include <string>
#include <vector>

#include "Platform/Animation/Animator.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Scene/Transform.h"
#include "Runtime/Game/Levels/Common/LevelBehaviour.h"

namespace Vorn::Game::Levels::MarbleWall {

class WallMarbleUIManager : public Common::LevelBehaviour {
 public:
  static constexpr float kShakeTime = 0.3f;
  static constexpr float kTextFade = 0.1f;

  std::vector<Platform::Ref<Platform::SceneObject>> marbleLives;
  Platform::Ref<Platform::Animator> hitWall;  // the hit-the-wall text
  std::string hitWallHashString = "HitWall";
  Platform::Ref<Platform::Transform> cam;
  Platform::Ref<Platform::SceneObject> tutorial;
  Platform::Ref<Platform::SceneObject> health;
  Platform::Ref<Platform::SceneObject> info;
  int marbleCounter = 0;

  /// Shakes the camera's position (0.3 s, strength 1, vibrato 10, randomness 90, fading out).
  void ShakeCam();
  void SetTutorial(bool shown);
  void SetInfo(bool shown);
  void SetHealthPanel(bool shown);
  void CloseTutorial() { SetTutorial(false); }
  /// Hides the next marble icon while icons remain.
  void UseMarble();
  /// Cross-fades the hit-the-wall text in.
  void ShowHitWallText();
};

}  // namespace Vorn::Game::Levels::MarbleWall
