#include "Runtime/Game/Component/Focuser/ElementCopy.h"

#include "Platform/Scene/GameObject.h"
#include "Platform/Scene/Scene.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"

namespace Vorn::Game::Component::Focuser {

namespace {

using Platform::GameObject;
using Platform::Transform;

void CopyParts(const GameObject& from, GameObject& to) {
  to.SetTag(from.tag());
  to.SetLayer(from.layer());
  Transform* t = to.transform();
  const Transform* f = from.transform();
  t->SetLocalPosition(f->localPosition());
  t->SetLocalRotation(f->localRotation());
  t->SetLocalScale(f->localScale());
  if (auto* rect = from.GetComponent<Platform::UI::RectTransform>()) {
    auto* copy = to.AddComponent<Platform::UI::RectTransform>();
    copy->SetAnchors(rect->anchorMin(), rect->anchorMax());
    copy->SetPivot(rect->pivot());
    copy->SetAnchoredPosition(rect->anchoredPosition());
    copy->SetSizeDelta(rect->sizeDelta());
  }
  if (auto* image = from.GetComponent<Platform::UI::Image>()) {
    auto* copy = to.AddComponent<Platform::UI::Image>();
    copy->SetSprite(image->sprite());
    copy->SetFillAmount(image->fillAmount());
    copy->SetColor(image->color());
    copy->SetRaycastTarget(image->raycastTarget());
  }
  if (auto* text = from.GetComponent<Platform::UI::Text>()) {
    auto* copy = to.AddComponent<Platform::UI::Text>();
    copy->SetText(text->text());
    copy->SetFontSize(text->fontSize());
    copy->SetColor(text->color());
    copy->SetRaycastTarget(text->raycastTarget());
  }
  if (auto* button = from.GetComponent<Platform::UI::Button>()) {
    to.AddComponent<Platform::UI::Button>()->SetInteractable(button->interactable());
  }
}

Transform* CopyTree(const GameObject& from, Platform::Scene& scene, Transform* parent) {
  GameObject* to = scene.CreateGameObject(from.name(), parent);
  CopyParts(from, *to);
  for (Transform* child : from.transform()->Children()) CopyTree(*child->gameObject(), scene, to->transform());
  to->SetActive(from.activeSelf());
  return to->transform();
}

}  // namespace

Transform* CopyElement(const Transform& element, Transform& parent) {
  return CopyTree(*element.gameObject(), *parent.gameObject()->scene(), &parent);
}

}  // namespace Vorn::Game::Component::Focuser
