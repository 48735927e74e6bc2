/*
 * Switches on the symbol menu in Start and the board's objects in InitBoard, then publishes the
 * result when XOX_Hand calls Win or Loss at the end of a game.
 */
#include "Levels/TicTacToe/XOX_GameManager.h"

#include "Levels/TicTacToe/XOX_NodeManager.h"
#include "Levels/TicTacToe/XOX_UIManager.h"
#include "Platform/Scene/SceneObject.h"
#include "Runtime/Game/Levels/Common/LevelEnd.h"

namespace Vorn::Game::Levels::ZQ::XOX {

using Events::LevelEvents;

void XOX_GameManager::Start() {
  // The scene builder leaves the menu inactive, so this is what first shows it.
  if (uiManager && uiManager->shapeSelectMenu) uiManager->shapeSelectMenu->SetActive(true);
}

void XOX_GameManager::InitBoard(int shapeNumber) {
  for (Platform::SceneObject* object : activateWhenStartToPlay) {
    if (object) object->SetActive(true);
  }
  if (nodeManager) nodeManager->SetShapeNumber(shapeNumber);
}

void XOX_GameManager::Win() { Common::PublishLevelEnd(LevelEvents::GameResult::Success, 0.0f); }

void XOX_GameManager::Loss() { Common::PublishLevelEnd(LevelEvents::GameResult::Fail, 0.0f); }

}  // namespace Vorn::Game::Levels::ZQ::XOX
