/*
 * Reads the animator's state on layer 0 late in each frame and moves the primitive's centre to
 * match.
 */
#include "Runtime/Game/Levels/Common/ThrowSwing.h"

#include <algorithm>
#include <cmath>

#include "Platform/Scene/SceneObject.h"

namespace Vorn::Game::Levels::Common {

void ThrowSwing::LateFrameStep() {
  if (!animator || !shape) return;
  const Platform::PlayingState state = animator->CurrentStateNow(0);
  float out = 0;
  // Time 0.5 gives sin(pi/2) = 1, the full reach; from 1.0 on the clamp keeps it at about 0.
  if (state.IsName(action)) out = std::sin(3.14159265f * std::clamp(state.normalizedTime, 0.0f, 1.0f));
  // Computed from rest, not from the last centre, so no drift builds up.
  shape->SetCenter(rest + out * reach);
}

ThrowSwing* AddThrowSwing(Platform::Animator* animator, Platform::Primitive* shape, glm::vec3 reach) {
  auto* swing = shape->sceneObject()->AddComponent<ThrowSwing>();
  swing->animator = animator;
  swing->shape = shape;
  swing->rest = shape->center();
  swing->reach = reach;
  return swing;
}

}  // namespace Vorn::Game::Levels::Common
