#pragma once
// The sweeping bar's animation curve: turns the bar about the circle's up axis by its animator's
// current state, one full turn per loop of the state (so the animator's "Speed" sets the sweep).

#include "Platform/Animation/Animator.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"

namespace Vorn::Game::Levels::ZQ::CircleJump {

class BarSweep : public Platform::Component {
 public:
  Platform::Ref<Platform::Animator> animator;

  /// The bar's angle in degrees, 0 to 360, turning positively about +Y.
  float Angle() const { return angle; }

  void LateFrameStep() override;

 private:
  float angle = 0;
};

}  // namespace Vorn::Game::Levels::ZQ::CircleJump
