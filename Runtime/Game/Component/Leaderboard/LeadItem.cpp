/*
 * Each call to Init stores the row's state and then writes the number, perhaps the name, and the
 * background. Missing texts or images are skipped, so a partly built row still keeps its state.
 */
#include "Runtime/Game/Component/Leaderboard/LeadItem.h"

#include "Platform/Scene/SceneObject.h"

namespace Vorn::Game::Component::Leaderboard {

void LeadItem::OnCreated() { RectTra(); }

Platform::UI::RectTransform* LeadItem::RectTra() {
  if (!_rectTra) _rectTra = sceneObject()->Get<Platform::UI::RectTransform>();
  return _rectTra.get();
}

void LeadItem::SetLineNum(int value) {
  _lineNum = value;
  if (auto* text = lineNumTxt.get()) text->SetText(std::to_string(value));
}

void LeadItem::SetNickname(const std::string& value) {
  if (auto* text = nickTxt.get()) text->SetText(value);
}

void LeadItem::Init(int lineNum, const std::string& nickName, bool isYou, bool changeName) {
  _lineNum = lineNum;
  _isYou = isYou;
  if (isYou) {
    // "YOU" is not a name: the row takes a rival's name again once it is no longer the player's.
    SetNickname(nickName);
  } else if (changeName || !_nameChanged) {
    SetNickname(nickName);
    _nameChanged = true;
  }
  SetLineNum(lineNum);
  SetYou();
}

void LeadItem::SetYou() {
  auto* image = backImg.get();
  if (!image) return;
  if (!selectedSprite.empty()) {
    image->SetSprite(_isYou ? selectedSprite : unselectedSprite);
  } else {
    image->SetColor(_isYou ? selectedColor : unselectedColor);
  }
}

void LeadItem::CloseYou() {
  // Only the flag and the background change; the number and the nickname text stay until the next
  // Init.
  _isYou = false;
  SetYou();
}

}  // namespace Vorn::Game::Component::Leaderboard
