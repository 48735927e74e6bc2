/*
 * Looks up, on each call, which characters' main colliders overlap a sphere at the danger point's
 * current position, then warns the player and makes the rivals jump.
 */
#include "Levels/CircleJump/CircleJumpTrigger.h"

#include "Levels/CircleJump/CircleJumpEnemy.h"
#include "Levels/CircleJump/CircleJumpPlayer.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Scene/Transform.h"

namespace Vorn::Game::Levels::ZQ::CircleJump {

void CircleJumpTrigger::Hit() {
  for (Platform::Collider* found : Platform::Physics::OverlapSphere(transform()->position(), radius)) {
    // A jumping player's main collider is off, so no warning comes in mid-jump.
    if (player && found == player.get() && playerSC) playerSC->FreezeTime(true);
    if (enemy1 && found == enemy1.get() && enemy1SC) enemy1SC->MakeJump();
    if (enemy2 && found == enemy2.get() && enemy2SC) enemy2SC->MakeJump();
  }
}

}  // namespace Vorn::Game::Levels::ZQ::CircleJump
