#include "Levels/CircleJump/JumpPose.h"

#include <algorithm>
#include <cmath>

#include "Platform/Scene/Transform.h"

namespace Vorn::Game::Levels::ZQ::CircleJump {

void JumpPose::LateFrameStep() {
  // A jump takes the main collider off until the landing puts it back; a fall takes the animator too.
  const bool off = mainCollider && !mainCollider->enabled();
  const bool down = off && animator && !animator->enabled();
  const bool airborne = off && !down;
  float lift = 0;
  if (airborne && animator) {
    const Platform::PlayingState state = animator->CurrentStateNow(0);
    if (state.IsName("Jump")) lift = height * std::sin(3.14159265f * std::clamp(state.normalizedTime, 0.0f, 1.0f));
  }
  if (standing) standing->SetEnabled(!off);
  if (fallen) fallen->SetEnabled(down);
  if (fallenShape) fallenShape->SetEnabled(down);
  if (air) {
    air->SetActive(airborne);
    air->transform()->SetLocalPosition({0, lift, 0});
  }
}

}  // namespace Vorn::Game::Levels::ZQ::CircleJump
