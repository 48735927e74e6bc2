/*
 * Writes a rank and a name into the labels that are set, then styles the background; a missing
 * label or image is skipped and the rest is still applied.
 */
#include "Runtime/Game/Component/Leaderboard/LeaderboardItem.h"

namespace Vorn::Game::Component::Leaderboard {

void LeaderboardItem::SetItem(int idInt, const std::string& nickString) {
  if (auto* id = idLabel.get()) id->SetText(std::to_string(idInt));
  if (auto* nick = nickLabel.get()) nick->SetText(nickString);
  SetYou();
}

void LeaderboardItem::SetYou() {
  auto* image = backImg.get();
  if (!image) return;
  if (!selectedSprite.empty()) {
    image->SetSprite(selectedSprite);
  } else {
    image->SetColor(selectedColor);
  }
}

}  // namespace Vorn::Game::Component::Leaderboard
