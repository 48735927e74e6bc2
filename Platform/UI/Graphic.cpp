#include "Platform/UI/Graphic.h"

#include "Platform/Scene/GameObject.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/RectTransform.h"

namespace Platform::UI {

RectTransform* Graphic::rectTransform() const { return gameObject()->GetComponent<RectTransform>(); }

bool Graphic::Raycast(glm::vec2 screenPoint) const {
  if (!isRaycastTarget || !isActiveAndEnabled() || gameObject()->IsPendingDestroy()) return false;
  const RectTransform* rect = rectTransform();
  return rect && rect->ScreenRect().Contains(screenPoint);
}

void Graphic::OnEnable() { EventSystem::Attach(); }

}  // namespace Platform::UI
