#pragma once
// The screen rectangle of a UI element. The anchors pick a region of the parent's rectangle (the
// nearest RectTransform above in the hierarchy, else the whole screen) as fractions 0..1; the pivot is
// the element's own reference point as a fraction of its size; `anchoredPosition` is the pivot's
// offset from the anchor point and `sizeDelta` how much bigger than the anchor region it is. Children
// follow their parent because their rectangles are worked out from it.

#include <string>

#include <glm/glm.hpp>

#include "Platform/Scene/Component.h"
#include "Platform/UI/Rect.h"

namespace Platform {
class Scene;
class SceneObject;
}

namespace Platform::UI {

class RectTransform : public Component {
 public:
  glm::vec2 anchorMin() const { return minAnchor; }
  void SetAnchorMin(glm::vec2 value) { minAnchor = value; }
  glm::vec2 anchorMax() const { return maxAnchor; }
  void SetAnchorMax(glm::vec2 value) { maxAnchor = value; }
  /// Both anchors at once.
  void SetAnchors(glm::vec2 min, glm::vec2 max) {
    minAnchor = min;
    maxAnchor = max;
  }
  glm::vec2 pivot() const { return pivotPoint; }
  void SetPivot(glm::vec2 value) { pivotPoint = value; }
  glm::vec2 anchoredPosition() const { return anchored; }
  void SetAnchoredPosition(glm::vec2 value) { anchored = value; }
  glm::vec2 sizeDelta() const { return delta; }
  void SetSizeDelta(glm::vec2 value) { delta = value; }

  /// The parent's rectangle this one is laid out in (the screen for a top element).
  Rect ParentRect() const;
  /// This element's rectangle on the screen.
  Rect ScreenRect() const;
  /// The rectangle as drawn: ScreenRect with the scales of this element and its ancestors applied about
  /// their pivots (an element at scale 0 has no area).
  Rect DrawnScreenRect() const;
  /// The pivot's screen point.
  glm::vec2 ScreenPosition() const;
  /// Moves the element so that its pivot lands on `screenPoint`.
  void SetScreenPosition(glm::vec2 screenPoint);

  /// The nearest RectTransform above this one, or nullptr.
  RectTransform* ParentRectTransform() const;

  /// Where the element and everything below it stand among all loaded scenes' UI: a higher draw order
  /// is drawn later (over) and hit first; equal orders keep scene and hierarchy order. Unset, an element
  /// takes its parent's order, and a top element 0. A game-wide popup set above 0 stays over the UI of a
  /// level scene loaded after it.
  void SetDrawOrder(int value);
  /// The order this element stands at, given the order of its parent element.
  int DrawOrderUnder(int parentOrder) const { return hasOwnOrder ? ownOrder : parentOrder; }
  /// The order this element stands at: its own, else the nearest element's above it that has one, else 0.
  int DrawOrder() const;

 private:
  glm::vec2 AnchorPoint(const Rect& parent) const;
  /// This element's rectangle when its parent's is `parent`.
  Rect LaidOutIn(const Rect& parent) const;

  glm::vec2 minAnchor{0.5f};
  glm::vec2 maxAnchor{0.5f};
  glm::vec2 pivotPoint{0.5f};
  glm::vec2 anchored{0.0f};
  glm::vec2 delta{100.0f};
  int ownOrder = 0;
  bool hasOwnOrder = false;
};

/// The draw order of the UI object `object` when its parent element stands at `parentOrder` (an object
/// without a RectTransform passes its parent's order on).
int DrawOrderOf(const SceneObject& object, int parentOrder);

/// Creates an active object with a RectTransform in `scene`, under `parent` when given.
RectTransform* CreateElement(Scene& scene, std::string name, RectTransform* parent = nullptr);
/// The same in the parent's scene, or the active scene for a top element.
RectTransform* CreateElement(std::string name, RectTransform* parent = nullptr);

/// The screen centre of a widget's rectangle as drawn: where a test or bot presses it. A component on an
/// object without a RectTransform gives the origin.
glm::vec2 ScreenCenterOf(const Component* widget);

}  // namespace Platform::UI
