#pragma once
// Sweeps the flipping envelope's aim marker across the floor: back and forth along x, then, once x
// is fixed, along z.

#include <glm/glm.hpp>

#include "Platform/Tween/Tween.h"
#include "Runtime/Game/Levels/Common/LevelBehaviour.h"

namespace Vorn::Game::Levels::FlippingEnvelope {

class AimMoveController : public Common::LevelBehaviour {
 public:
  /// From where the marker stands to maxMinX.x in `speed` s, then back and forth for ever.
  void StartMoveX();
  /// To maxMinZ.x in half of `speed`, then back and forth between maxMinZ.x and maxMinZ.y for ever.
  void StartMoveZ();
  /// Kills the x sweep (`isHorizontal`) or the z sweep.
  void KillTween(bool isHorizontal);

  glm::vec2 maxMinX{0};
  glm::vec2 maxMinZ{0};
  /// Seconds a sweep takes one way.
  float speed = 1;

 private:
  Platform::Tweening::Tween _moveXTween;
  Platform::Tweening::Tween _moveZTween;
};

}  // namespace Vorn::Game::Levels::FlippingEnvelope
