#pragma once
// Screen-UI hit testing and pointer events. At each frame's input stage, after the pointer is sampled,
// it finds the topmost graphic under the pointer and tells the widgets: entered, pressed, dragged,
// released, clicked (press and release on the same element) and left. Touch rules: an element is
// entered when a press lands on it or the held pointer moves onto it, and left when the pointer is
// lifted or moves away. Inactive or disabled elements get no events and take no hits.

#include <vector>

#include <glm/glm.hpp>

namespace Platform {
class SceneObject;
}

namespace Platform::UI {

class Graphic;

class PointerDispatch {
 public:
  /// Makes sure events are dispatched in this player run (graphics call it as they are enabled).
  static void Attach();

  /// Every graphic that takes hits under `screenPoint`, topmost first: a higher draw order
  /// (RectTransform::SetDrawOrder) over a lower one; at equal orders later scenes over earlier ones, and
  /// within a scene later objects over earlier ones and children over their parent.
  static std::vector<Graphic*> RaycastAll(glm::vec2 screenPoint);
  /// The topmost of those, or nullptr.
  static Graphic* Raycast(glm::vec2 screenPoint);
  /// True when a UI element is under the pointer's current position.
  static bool IsPointerOverSceneObject();
  /// The object of the widget the last press landed on, or nullptr.
  static SceneObject* currentSelectedSceneObject();

  /// Order of the dispatch among the input-stage hooks (after the pointer is sampled).
  static constexpr int kDispatchOrder = -50;
};

}  // namespace Platform::UI
