#pragma once
// A danger point ahead of the bar: when the bar's animation asks, whoever stands within `radius` of
// it is warned (the player) or jumps (a rival).

#include "Platform/Physics/Collider.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"

namespace Vorn::Game::Levels::ZQ::CircleJump {

class CircleJumpPlayer;
class CircleJumpEnemy;

class CircleJumpTrigger : public Platform::Component {
 public:
  float radius = 0;
  Platform::Ref<Platform::Collider> player;
  Platform::Ref<Platform::Collider> enemy1;
  Platform::Ref<Platform::Collider> enemy2;
  Platform::Ref<CircleJumpPlayer> playerSC;
  Platform::Ref<CircleJumpEnemy> enemy1SC;
  Platform::Ref<CircleJumpEnemy> enemy2SC;

  void Hit();
};

}  // namespace Vorn::Game::Levels::ZQ::CircleJump
