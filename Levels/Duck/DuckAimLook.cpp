/*
 * Copies x and y of the parent's position into this object's anchored position in the late frame
 * step, doing nothing without a parent or a RectTransform.
 */
#include "Levels/Duck/DuckAimLook.h"

#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Transform.h"
#include "Platform/UI/RectTransform.h"

namespace Vorn::Game::Levels::Duck {

void DuckAimLook::LateFrameStep() {
  const Platform::Transform* mark = transform()->parent();
  auto* element = sceneObject()->Get<Platform::UI::RectTransform>();
  if (mark && element) element->SetAnchoredPosition(glm::vec2(mark->position()));
}

}  // namespace Vorn::Game::Levels::Duck
