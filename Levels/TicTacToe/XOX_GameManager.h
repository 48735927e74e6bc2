#pragma once
// Runs the tic-tac-toe level: shows the symbol menu, starts the board once the camera has arrived,
// and reports the result (a win, or a loss for a lost game or a full board).

#include <vector>

#include "Levels/TicTacToe/GameStatus.h"
#include "Platform/Scene/Component.h"

namespace Vorn::Game::Levels::ZQ::XOX {

class XOX_CameraSet;
class XOX_NodeManager;
class XOX_UIManager;

class XOX_GameManager : public Platform::Component {
 public:
  XOX_CameraSet* cameraManager = nullptr;
  XOX_UIManager* uiManager = nullptr;
  XOX_NodeManager* nodeManager = nullptr;
  std::vector<Platform::SceneObject*> activateWhenStartToPlay;  // the board, its cells, the hands
  GameStatus gameStatus = GameStatus::NONE;
  bool tutorialActive = true;

  void Start() override;

  /// Shows the board and sets the symbols: the player's `shapeNumber` (0 O, 1 X), the opponent the other.
  void InitBoard(int shapeNumber);
  void SetGameStatus(GameStatus status) { gameStatus = status; }
  void Win();
  void Loss();
};

}  // namespace Vorn::Game::Levels::ZQ::XOX
