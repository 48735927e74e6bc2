/*
 * Shows and hides the pit screen's objects on request; it counts no throws itself, so the caller
 * passes the index.
 */
#include "Levels/MarblePit/PitMarbleUIManager.h"

#include "Runtime/Game/Levels/Common/LevelUI.h"

namespace Vorn::Game::Levels::MarblePit {

using Common::Show;

void PitMarbleUIManager::CloseTutorial() { Show(tutorial, false); }

void PitMarbleUIManager::DecreaseHealth(bool isPlayer, int index) {
  const auto& icons = isPlayer ? playerHealth : enemyHealth;
  // An index outside the icon list changes nothing, so lists of any length work.
  if (index < 0 || index >= static_cast<int>(icons.size())) return;
  Show(icons[static_cast<size_t>(index)], false);
}

void PitMarbleUIManager::OpenTurnPanel(bool open) {
  Show(playerTurn, open);
  Show(tutorial, open);
}

}  // namespace Vorn::Game::Levels::MarblePit
