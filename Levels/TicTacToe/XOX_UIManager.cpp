/*
 * Wires the two symbol buttons to one handler that stores the pick, hides the menu and starts the
 * board through a callback.
 */
#include "Levels/TicTacToe/XOX_UIManager.h"

#include "Levels/TicTacToe/XOX_CameraSet.h"
#include "Levels/TicTacToe/XOX_GameManager.h"
#include "Platform/Scene/SceneObject.h"

namespace Vorn::Game::Levels::ZQ::XOX {

void XOX_UIManager::Start() {
  if (oShapeButton) oShapeButton->onClick().AddListener([this] { ShapeSelector(0); });
  if (xShapeButton) xShapeButton->onClick().AddListener([this] { ShapeSelector(1); });
}

void XOX_UIManager::ShapeSelector(int shapeNumber) {
  _shapeNumber = shapeNumber;
  if (shapeSelectMenu) shapeSelectMenu->SetActive(false);
  // Shared by both paths below, so the board also starts when no camera manager is set.
  auto arrived = [this] {
    if (tutorialObject2) tutorialObject2->SetActive(true);
    if (gameManager) gameManager->InitBoard(_shapeNumber);
  };
  if (cameraManager) {
    cameraManager->Init(arrived);
  } else {
    arrived();
  }
}

}  // namespace Vorn::Game::Levels::ZQ::XOX
