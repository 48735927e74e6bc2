/*
 * Takes the mouse position's x and y, raycasts the UI there and reports whether anything was hit,
 * leaving the hits in static storage shared by all calls.
 */
#include "Runtime/Utils/UIUtils.h"

#include "Platform/Input/Input.h"
#include "Platform/UI/PointerDispatch.h"

namespace Vorn::Utils {

bool UIUtils::IsOverUI() {
  const glm::vec3 p = Platform::Input::mousePosition();
  _eventDataCurrentPosition = Platform::UI::PointerEventData{};
  _eventDataCurrentPosition.position = glm::vec2(p.x, p.y);
  _raycastResults.clear();
  for (Platform::UI::Graphic* hit : Platform::UI::PointerDispatch::RaycastAll(_eventDataCurrentPosition.position)) {
    _raycastResults.emplace_back(hit);
  }
  return !_raycastResults.empty();
}

}  // namespace Vorn::Utils
