/*
 * Ties the start button to the game manager for as long as the component lives: a press hides the
 * button and then starts play.
 */
#include "Levels/CircleJump/CircleUIManager.h"

#include "Levels/CircleJump/CircleJumpGameManager.h"

namespace Vorn::Game::Levels::ZQ::CircleJump {

void CircleUIManager::Start() {
  // A plain listener: the start button plays no button sound.
  if (taptoStart) clickListener = taptoStart->onClick().AddListener([this] { StartGame(); });
}

void CircleUIManager::OnDestroyed() {
  if (taptoStart && clickListener >= 0) taptoStart->onClick().RemoveListener(clickListener);
  // -1 means no listener is held, so a repeated call removes nothing.
  clickListener = -1;
}

void CircleUIManager::StartGame() {
  if (taptoStart) taptoStart->sceneObject()->SetActive(false);
  if (gameManager) gameManager->Play();
}

}  // namespace Vorn::Game::Levels::ZQ::CircleJump
