#pragma once
// A five-stones marble. While it falls (`move`) it drops at `ySpeed` units a second, lays its fake
// shadow on the floor under it, and loses the play when it reaches the floor.

#include "Platform/Render/LineRenderer.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Scene/Transform.h"
#include "Runtime/Game/Levels/Common/LevelBehaviour.h"

namespace Vorn::Game::Levels::FStone {

class FStoneGameManager;

class FStoneBall : public Common::LevelBehaviour {
 public:
  /// How far down the shadow ray looks, and how near the floor counts as landed.
  static constexpr float kRayLength = 200.0f;
  static constexpr float kLandDistance = 0.05f;

  Platform::Ref<FStoneGameManager> gameManager;
  bool actionBall = false;
  bool move = false;
  float ySpeed = -1;
  int layerMask = 0;
  float shadowOffset = 0.01f;
  Platform::Ref<Platform::Transform> fakeShadow;
  Platform::Ref<Platform::LineRenderer> line;

  /// Caught: stops falling, hides its shadow and guide line.
  void HitHand();
  /// On the floor: stops falling, hides its shadow, loses the play.
  void Loss();

  void FrameStep() override;
};

}  // namespace Vorn::Game::Levels::FStone
