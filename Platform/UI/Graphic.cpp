#include "Platform/UI/Graphic.h"

#include <glm/glm.hpp>

#include "Platform/Scene/SceneObject.h"
#include "Platform/UI/PointerDispatch.h"
#include "Platform/UI/RectTransform.h"

namespace Platform::UI {

RectTransform* Graphic::rectTransform() const { return sceneObject()->Get<RectTransform>(); }

bool Graphic::Raycast(glm::vec2 screenPoint) const {
  if (!isRaycastTarget || !isActiveAndEnabled() || sceneObject()->IsPendingDestroy()) return false;
  const RectTransform* rect = rectTransform();
  if (!rect) return false;
  // The drawn rectangle counts, not the laid-out one, so an element at scale 0 (not shown) takes no taps.
  const Rect drawn = rect->DrawnScreenRect();
  if (drawn.width <= 0 || drawn.height <= 0) return false;
  return drawn.Contains(screenPoint);
}

void Graphic::OnActivated() { PointerDispatch::Attach(); }

}  // namespace Platform::UI
