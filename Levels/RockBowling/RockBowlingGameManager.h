#pragma once
// Runs the rock bowling: three targets to knock down with at most five rocks. The third target
// down, or the fifth rock gone, ends the level a second later.

#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"
#include "Runtime/Game/Levels/Common/LevelBehaviour.h"

namespace Vorn::Game::Levels::RockBowling {

class RockBowlingInputManager;

class RockBowlingGameManager : public Common::LevelBehaviour {
 public:
  static constexpr int kTargets = 3;
  static constexpr int kRocks = 5;
  static constexpr float kEndDelay = 1.0f;
  static constexpr float kShowDelay = 2.0f;

  Platform::Ref<RockBowlingInputManager> inputManager;
  Platform::Ref<Platform::SceneObject> confetti;
  bool gameFinished = false;
  int score = 0;  // targets down

  /// A target went down: counts it and checks for the end.
  void GetScore();
  /// Ends the play when all targets are down or every rock has gone (once).
  void EndCheck();

 protected:
  void Start() override;
};

}  // namespace Vorn::Game::Levels::RockBowling
