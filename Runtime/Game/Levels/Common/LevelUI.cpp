/*
 * Creates UI elements, then sets their anchors, size and position; labels and buttons are added to
 * an element that already exists. A button is put together from an image, a child element carrying
 * the label, and the button component.
 */
#include "Runtime/Game/Levels/Common/LevelUI.h"

#include "Platform/Scene/Scene.h"
#include "Platform/UI/Image.h"

namespace Vorn::Game::Levels::Common {

using Platform::UI::RectTransform;

RectTransform* AnchoredElement(Platform::Scene& scene, const std::string& name, RectTransform* parent,
                               glm::vec2 anchor, glm::vec2 position, glm::vec2 size) {
  RectTransform* element = Platform::UI::CreateElement(scene, name, parent);
  // Equal minimum and maximum anchors make the size delta the element's full size, not an addition
  // to a stretched one.
  element->SetAnchors(anchor, anchor);
  element->SetAnchoredPosition(position);
  element->SetSizeDelta(size);
  return element;
}

RectTransform* ScreenElement(Platform::Scene& scene, const std::string& name, const glm::vec4& rect,
                             RectTransform* parent) {
  RectTransform* element = Platform::UI::CreateElement(scene, name, parent);
  element->SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
  // With rect (100, 50, 40, 20) the element is 40 by 20 pixels, centred on (100, 50).
  element->SetSizeDelta(glm::vec2(rect.z, rect.w));
  element->SetScreenPosition(glm::vec2(rect.x, rect.y));
  return element;
}

Platform::UI::Text* AddLabel(RectTransform* element, const std::string& text, int fontSize) {
  auto* label = element->sceneObject()->AddComponent<Platform::UI::Text>();
  label->SetText(text);
  if (fontSize > 0) label->SetFontSize(fontSize);
  // Keeps the label out of hit testing, so a tap reaches what lies beneath it, such as a button's
  // image.
  label->SetRaycastTarget(false);
  return label;
}

Platform::UI::Button* AddButton(Platform::Scene& scene, RectTransform* element, const std::string& text,
                                int fontSize) {
  // The object's name doubles as the sprite's name, so renaming the element changes its picture.
  element->sceneObject()->AddComponent<Platform::UI::Image>()->SetSprite(element->sceneObject()->name());
  RectTransform* labelElement = Platform::UI::CreateElement(scene, element->sceneObject()->name() + "Label", element);
  // Copies the size as it is now, so the element must have its size before AddButton is called.
  labelElement->SetSizeDelta(element->sizeDelta());
  AddLabel(labelElement, text, fontSize);
  return element->sceneObject()->AddComponent<Platform::UI::Button>();
}

void Show(const Platform::Ref<Platform::SceneObject>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace Vorn::Game::Levels::Common
