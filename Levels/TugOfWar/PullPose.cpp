#include "Levels/TugOfWar/PullPose.h"

#include <algorithm>
#include <cmath>

#include "Platform/Scene/Transform.h"
#include "Platform/Time/Time.h"

namespace Vorn::Game::Levels::TugOfWar {

namespace {
constexpr float kLean = 20;        // degrees while pulling
constexpr float kHeave = 6;        // degrees more at the top of each heave
constexpr float kFallen = 80;      // degrees once on its back
constexpr float kTurnSpeed = 160;  // degrees a second towards the pose
constexpr float kPi = 3.14159265f;
}  // namespace

void PullPose::LateFrameStep() {
  if (!animator) return;
  const Platform::PlayingState state = animator->IsInTransition(0) ? animator->NextStateNow(0) : animator->CurrentStateNow(0);
  float target = 0;
  if (state.IsName("PullLeft") || state.IsName("PullRight")) {
    const float heave = 0.5f - 0.5f * std::cos(2 * kPi * state.normalizedTime);
    target = kLean + kHeave * heave;
  } else if (state.IsName("WinnerFall")) {
    target = kFallen;
  }
  const float step = kTurnSpeed * Platform::Time::deltaTime();
  lean += std::clamp(target - lean, -step, step);
  // A turn about z by a positive angle tips the head towards -x.
  transform()->SetLocalEulerAngles({0, 0, -away * lean});
}

}  // namespace Vorn::Game::Levels::TugOfWar
