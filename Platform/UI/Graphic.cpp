#include "Platform/UI/Graphic.h"

#include <glm/glm.hpp>

#include "Platform/Scene/GameObject.h"
#include "Platform/UI/EventSystem.h"
#include "Platform/UI/RectTransform.h"

namespace Platform::UI {

RectTransform* Graphic::rectTransform() const { return gameObject()->GetComponent<RectTransform>(); }

bool Graphic::Raycast(glm::vec2 screenPoint) const {
  if (!isRaycastTarget || !isActiveAndEnabled() || gameObject()->IsPendingDestroy()) return false;
  const RectTransform* rect = rectTransform();
  if (!rect) return false;
  // The drawn size counts, not the laid-out one: the rect shrinks about its pivot with the scale of
  // the element and its parents, so an element at scale 0 (not shown) takes no taps.
  const glm::vec2 scale = glm::abs(glm::vec2(transform()->lossyScale()));
  if (scale.x <= 0 || scale.y <= 0) return false;
  const Rect laid = rect->ScreenRect();
  const glm::vec2 pivot = laid.min() + rect->pivot() * laid.size();
  const glm::vec2 size = laid.size() * scale;
  const glm::vec2 corner = pivot - rect->pivot() * size;
  return Rect{corner.x, corner.y, size.x, size.y}.Contains(screenPoint);
}

void Graphic::OnEnable() { EventSystem::Attach(); }

}  // namespace Platform::UI
