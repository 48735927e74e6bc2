#pragma once
// The marble pit's screen: the your-turn panel with its swipe hint, and three marble icons for each
// side, one hidden per throw.

#include <vector>

#include "Platform/Scene/Component.h"
#include "Platform/Scene/GameObject.h"
#include "Platform/Scene/Ref.h"

namespace Vorn::Game::Levels::MarblePit {

class PitMarbleUIManager : public Platform::Component {
 public:
  Platform::Ref<Platform::GameObject> playerTurn;
  Platform::Ref<Platform::GameObject> tutorial;
  std::vector<Platform::Ref<Platform::GameObject>> playerHealth;
  std::vector<Platform::Ref<Platform::GameObject>> enemyHealth;
  // Kept with the screen; the level does not use them.
  Platform::Ref<Platform::GameObject> enemyTurn;
  Platform::Ref<Platform::GameObject> playerHealthPanel;
  Platform::Ref<Platform::GameObject> enemyHealthPanel;

  /// Hides the swipe hint.
  void CloseTutorial();
  /// Hides the icon of throw `index` of the player (or of the opponent).
  void DecreaseHealth(bool isPlayer, int index);
  /// Shows or hides the your-turn panel and the swipe hint.
  void OpenTurnPanel(bool open);
};

}  // namespace Vorn::Game::Levels::MarblePit
