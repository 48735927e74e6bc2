/*
 * Places the pin from the animator's own progress through "Sweep", so the visible position and the
 * tap events follow the same time.
 */
#include "Levels/Dalgona/DalgonaPinLook.h"

#include <cmath>

#include "Platform/Animation/Animator.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/RectTransform.h"

namespace Vorn::Game::Levels::DalgonaChallange {

void DalgonaPinLook::LateFrameStep() {
  const auto* animator = sceneObject()->Get<Platform::Animator>();
  auto* element = sceneObject()->Get<Platform::UI::RectTransform>();
  if (!animator || !element) return;
  const Platform::PlayingState state = animator->CurrentStateNow(0);
  if (!state.IsName("Sweep")) return;
  // Drops the completed loops: 2.25 sweeps put the pin at 0.25 of the bar.
  const float along = std::fmod(state.normalizedTime, 1.0f);
  element->SetAnchors({along, 0.5f}, {along, 0.5f});
}

}  // namespace Vorn::Game::Levels::DalgonaChallange
