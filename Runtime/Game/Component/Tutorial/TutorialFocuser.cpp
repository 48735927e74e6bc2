/*
 * Moves a hand and an optional message onto one button and takes them away at that button's next
 * click. Each focus drops the previous click listener, places the parent object, starts the tap
 * animation and then lays out the text. The button reference and the listener id belong together,
 * and both are needed to unsubscribe.
 */
#include "Runtime/Game/Component/Tutorial/TutorialFocuser.h"

#include <glm/glm.hpp>

#include "Platform/Scene/Transform.h"

namespace Vorn::Game::Component::Tutorial {

namespace {

using Platform::UI::RectTransform;

// The direction from the button's centre to where the info text goes.
glm::vec2 Direction(InfoPosition position) {
  switch (position) {
    case InfoPosition::LeftCenter: return {-1, 0};
    case InfoPosition::RightCenter: return {1, 0};
    case InfoPosition::LeftTop: return {-1, 1};
    case InfoPosition::RightTop: return {1, 1};
    case InfoPosition::CenterTop: return {0, 1};
    case InfoPosition::CenterBottom: return {0, -1};
    case InfoPosition::LeftBottom: return {-1, -1};
    case InfoPosition::RightBottom: return {1, -1};
  }
  return {0, 0};
}

}  // namespace

void TutorialFocuser::OnCreated() {
  SingletonDont::OnCreated();
  // A copy that is not the registered instance looks nothing up.
  if (instance() == this) SetReferences();
}

// The listener captures this object, so it must not stay on the button after destruction.
void TutorialFocuser::OnDestroyed() { RemoveListener(); }

void TutorialFocuser::SetReferences() {
  if (!_parentObj && transform()->childCount() > 0) _parentObj = transform()->GetChild(0)->sceneObject();
  if (!_handAnimator) _handAnimator = sceneObject()->GetInChildren<Platform::Animator>(true);
  if (!_infoTxt) _infoTxt = sceneObject()->GetInChildren<Platform::UI::Text>(true);
}

void TutorialFocuser::RemoveListener() {
  if (auto* button = _button.get(); button && _listenerId != 0) button->onClick().RemoveListener(_listenerId);
  _listenerId = 0;
}

void TutorialFocuser::Focus(Platform::UI::Button* button, const std::string& infoMessage, int localID,
                            InfoPosition infoPosition, float padding, ClickType clickType, float rotation,
                            float offsetX, float offsetY) {
  SetReferences();
  // Must run before _button is replaced below, since it unsubscribes from whichever button that
  // field still holds.
  RemoveListener();
  _padding = padding;
  _clickType = clickType;
  _infoPosition = infoPosition;
  _button = button;
  _focusedRect = button ? button->sceneObject()->Get<RectTransform>() : nullptr;
  if (button) _listenerId = button->onClick().AddListener([this] { OnButtonClick(); });

  if (auto* parent = _parentObj.get()) {
    parent->SetActive(true);
    // The UI lives in screen space, so the button's world position is its screen position.
    if (auto* rect = parent->Get<RectTransform>(); rect && _focusedRect) {
      rect->SetScreenPosition(_focusedRect->ScreenPosition());
      // Added to a position just set afresh, so repeated focusing does not accumulate: offsets 10
      // and 5 shift by (70, -35).
      rect->SetAnchoredPosition(rect->anchoredPosition() + glm::vec2(60.0f + offsetX, -40.0f + offsetY));
    }
    // Set rather than added to, so focusing again never turns the hand further.
    parent->transform()->SetLocalEulerAngles({0.0f, 0.0f, rotation});
  }
  if (auto* animator = _handAnimator.get()) {
    animator->Play(_clickType == ClickType::Double ? "double_click" : "single_click", 0, 0.0f);
  }
  _localID = localID;
  if (auto* info = _infoTxt.get()) info->SetText("");
  // Comes last because the text is a child of the parent moved and turned above and would be
  // carried along.
  PlaceInfo(infoMessage);
}

void TutorialFocuser::PlaceInfo(const std::string& infoMessage) {
  auto* info = _infoTxt.get();
  // Focus has already blanked the text, so an empty message leaves it blank.
  if (!info || infoMessage.empty()) return;
  info->SetText(infoMessage);
  auto* rect = info->sceneObject()->Get<RectTransform>();
  if (!rect || !_focusedRect) return;
  // The text's centre goes out from the button's edge by the padding plus half the text's own size.
  const auto area = _focusedRect->ScreenRect();
  const glm::vec2 direction = Direction(_infoPosition);
  const glm::vec2 edge = area.center() + direction * area.size() * 0.5f;
  // For a button centred at x 100 and 80 wide, RightCenter puts the edge at 140; with padding 25
  // and a text 60 wide, the text's centre lands at 195.
  rect->SetScreenPosition(edge + direction * (glm::vec2(_padding) + rect->ScreenRect().size() * 0.5f));
}

void TutorialFocuser::OnButtonClick() {
  if (auto* parent = _parentObj.get()) parent->SetActive(false);
  RemoveListener();
}

}  // namespace Vorn::Game::Component::Tutorial
