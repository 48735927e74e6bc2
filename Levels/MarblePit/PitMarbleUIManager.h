#pragma once
// The marble pit's screen: the your-turn panel with its swipe hint, and three marble icons for each
// side, one hidden per throw.

#include <vector>

#include "Platform/Scene/Component.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"

namespace Vorn::Game::Levels::MarblePit {

class PitMarbleUIManager : public Platform::Component {
 public:
  Platform::Ref<Platform::SceneObject> playerTurn;
  Platform::Ref<Platform::SceneObject> tutorial;
  std::vector<Platform::Ref<Platform::SceneObject>> playerHealth;
  std::vector<Platform::Ref<Platform::SceneObject>> enemyHealth;
  // Kept with the screen; the level does not use them.
  Platform::Ref<Platform::SceneObject> enemyTurn;
  Platform::Ref<Platform::SceneObject> playerHealthPanel;
  Platform::Ref<Platform::SceneObject> enemyHealthPanel;

  /// Hides the swipe hint.
  void CloseTutorial();
  /// Hides the icon of throw `index` of the player (or of the opponent).
  void DecreaseHealth(bool isPlayer, int index);
  /// Shows or hides the your-turn panel and the swipe hint.
  void OpenTurnPanel(bool open);
};

}  // namespace Vorn::Game::Levels::MarblePit
