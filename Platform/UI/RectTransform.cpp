/*
 * Turns anchors, pivot, offset and size delta into screen rectangles. An element is laid out in
 * the rectangle of its nearest ancestor with a RectTransform, or in the whole screen when there is
 * none. ScreenRect gives that layout without scale, while DrawnScreenRect adds the scales of the
 * element and its ancestors. Draw orders are looked up along the same chain.
 */
#include "Platform/UI/RectTransform.h"

#include <vector>

#include "Platform/Input/Screen.h"
#include "Platform/Scene/SceneGeneration.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/SceneLoader.h"

namespace Platform::UI {

RectTransform* RectTransform::ParentRectTransform() const {
  for (Transform* t = transform()->parent(); t; t = t->parent()) {
    if (auto* rect = t->sceneObject()->Get<RectTransform>()) return rect;
  }
  return nullptr;
}

Rect RectTransform::ParentRect() const {
  if (const RectTransform* parent = ParentRectTransform()) return parent->ScreenRect();
  return {0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
}

// The point the offset is measured from, the pivot's share of the way between the anchors: anchors
// 0 and 1 in a parent 200 wide with pivot 0.5 give 100.
glm::vec2 RectTransform::AnchorPoint(const Rect& parent) const {
  const glm::vec2 lo = parent.min() + minAnchor * parent.size();
  const glm::vec2 hi = parent.min() + maxAnchor * parent.size();
  return lo + (hi - lo) * pivotPoint;
}

Rect RectTransform::LaidOutIn(const Rect& parent) const {
  // The delta adds to the span between the anchors. With that same parent, a delta of -20 and no
  // offset, the width is 180 and the corner lies at 100 - 90 = 10.
  const glm::vec2 size = (maxAnchor - minAnchor) * parent.size() + delta;
  const glm::vec2 corner = AnchorPoint(parent) + anchored - pivotPoint * size;
  return {corner.x, corner.y, size.x, size.y};
}

Rect RectTransform::ScreenRect() const { return LaidOutIn(ParentRect()); }

Rect RectTransform::DrawnScreenRect() const {
  // The chain up to the top element, then every rectangle laid out once from the screen down, so the
  // hit test of an element deep in a menu costs one walk up its parents. The chain's memory is kept.
  struct Link {
    const RectTransform* element;
    Rect parent;  // the rectangle the element is laid out in
  };
  thread_local std::vector<Link> chain;
  chain.clear();
  for (const RectTransform* e = this; e; e = e->ParentRectTransform()) chain.push_back({e, {}});
  Rect outer{0, 0, static_cast<float>(Screen::width()), static_cast<float>(Screen::height())};
  for (auto link = chain.rbegin(); link != chain.rend(); ++link) {
    link->parent = outer;
    outer = link->element->LaidOutIn(outer);
  }
  glm::vec2 lo = outer.min(), hi = outer.max();
  // Runs from the element outwards, so a parent's scale also acts on what its child's scale gave.
  // Corners 0 and 100 with pivot 50 and scale 0.5 become 25 and 75.
  for (const Link& link : chain) {
    const glm::vec2 scale = glm::vec2(link.element->transform()->localScale());
    const glm::vec2 pivot = link.element->AnchorPoint(link.parent) + link.element->anchored;
    lo = pivot + scale * (lo - pivot);
    hi = pivot + scale * (hi - pivot);
  }
  // A negative scale swaps the corners; sorting them keeps the width and height from going
  // negative.
  const glm::vec2 a = glm::min(lo, hi), b = glm::max(lo, hi);
  return {a.x, a.y, b.x - a.x, b.y - a.y};
}

glm::vec2 RectTransform::ScreenPosition() const { return AnchorPoint(ParentRect()) + anchored; }

// Solved for the present parent rectangle, anchors and pivot; changing those afterwards can move
// the element off this point.
void RectTransform::SetScreenPosition(glm::vec2 screenPoint) { anchored = screenPoint - AnchorPoint(ParentRect()); }

void RectTransform::SetDrawOrder(int value) {
  ownOrder = value;
  hasOwnOrder = true;
  // The hit test keeps its list of graphics until the scenes change.
  SceneGeneration::Changed();
}

int RectTransform::DrawOrder() const {
  for (const RectTransform* element = this; element; element = element->ParentRectTransform()) {
    if (element->hasOwnOrder) return element->ownOrder;
  }
  return 0;
}

int DrawOrderOf(const SceneObject& object, int parentOrder) {
  const auto* element = object.Get<RectTransform>();
  // An object without a RectTransform hands the parent's order on, so elements below it still
  // inherit it.
  return element ? element->DrawOrderUnder(parentOrder) : parentOrder;
}

RectTransform* CreateElement(Scene& scene, std::string name, RectTransform* parent) {
  SceneObject* object = scene.CreateSceneObject(std::move(name), parent ? parent->transform() : nullptr);
  return object->AddComponent<RectTransform>();
}

RectTransform* CreateElement(std::string name, RectTransform* parent) {
  SceneObject* object = SceneLoader::CreateSceneObject(std::move(name), parent ? parent->transform() : nullptr);
  return object->AddComponent<RectTransform>();
}

glm::vec2 ScreenCenterOf(const Component* widget) {
  if (!widget) return {0, 0};
  const auto* rect = widget->sceneObject()->Get<RectTransform>();
  return rect ? rect->DrawnScreenRect().center() : glm::vec2(0, 0);
}

}  // namespace Platform::UI
