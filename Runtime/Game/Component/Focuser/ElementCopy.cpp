/*
 * Copies a UI element in two passes: Take records which objects make up the tree, then CopyTree
 * creates a matching object for each and CopyParts carries over its values. The first pass must
 * finish before the second creates anything, as the new parent may lie within the element. Objects
 * are made parent first, so each child has a parent to go under.
 */
#include "Runtime/Game/Component/Focuser/ElementCopy.h"

#include <vector>

#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Scene.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"

namespace Vorn::Game::Component::Focuser {

namespace {

using Platform::SceneObject;
using Platform::Transform;

// Just the parts named here are carried over; an object with other components is still created,
// but without them. A new kind of UI part needs its own block.
void CopyParts(const SceneObject& from, SceneObject& to) {
  to.SetTag(from.tag());
  to.SetLayer(from.layer());
  Transform* t = to.transform();
  const Transform* f = from.transform();
  t->SetLocalPosition(f->localPosition());
  t->SetLocalRotation(f->localRotation());
  t->SetLocalScale(f->localScale());
  if (auto* rect = from.Get<Platform::UI::RectTransform>()) {
    auto* copy = to.AddComponent<Platform::UI::RectTransform>();
    copy->SetAnchors(rect->anchorMin(), rect->anchorMax());
    copy->SetPivot(rect->pivot());
    copy->SetAnchoredPosition(rect->anchoredPosition());
    copy->SetSizeDelta(rect->sizeDelta());
  }
  if (auto* image = from.Get<Platform::UI::Image>()) {
    auto* copy = to.AddComponent<Platform::UI::Image>();
    copy->SetSprite(image->sprite());
    copy->SetFillAmount(image->fillAmount());
    copy->SetColor(image->color());
    copy->SetRaycastTarget(image->raycastTarget());
  }
  if (auto* text = from.Get<Platform::UI::Text>()) {
    auto* copy = to.AddComponent<Platform::UI::Text>();
    copy->SetText(text->text());
    copy->SetFontSize(text->fontSize());
    copy->SetColor(text->color());
    copy->SetRaycastTarget(text->raycastTarget());
  }
  if (auto* button = from.Get<Platform::UI::Button>()) {
    to.AddComponent<Platform::UI::Button>()->SetInteractable(button->interactable());
  }
}

// The element as it is before anything is copied: the copy may be made inside the element itself (its
// own copy layer), so walking the live tree would meet the copy and copy it again, without end.
struct Snapshot {
  // Points at the live object, not at saved values: CopyParts reads those later, so the originals
  // must stay alive until CopyTree is done.
  const SceneObject* object;
  std::vector<Snapshot> children;
};

Snapshot Take(const SceneObject& from) {
  Snapshot snapshot{&from, {}};
  // The recursion lists the whole tree depth first and keeps the order of siblings.
  for (Transform* child : from.transform()->Children()) snapshot.children.push_back(Take(*child->sceneObject()));
  return snapshot;
}

Transform* CopyTree(const Snapshot& from, Platform::Scene& scene, Transform* parent) {
  SceneObject* to = scene.CreateSceneObject(from.object->name(), parent);
  CopyParts(*from.object, *to);
  for (const Snapshot& child : from.children) CopyTree(child, scene, to->transform());
  // Each object takes its own active flag rather than its parent's state, so a child hidden by
  // itself stays hidden in the copy. It is set after the children are built.
  to->SetActive(from.object->activeSelf());
  return to->transform();
}

}  // namespace

Transform* CopyElement(const Transform& element, Transform& parent) {
  return CopyTree(Take(*element.sceneObject()), *parent.sceneObject()->scene(), &parent);
}

}  // namespace Vorn::Game::Component::Focuser
