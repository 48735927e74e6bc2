#pragma once
// The board: keeps every cell's state and the 3x3 grid, checks for lines after each mark, hands the
// turn between the player and the opponent (who plays a random free cell) and sends the hands.

#include <array>
#include <vector>

#include "Levels/TicTacToe/GameStatus.h"
#include "Levels/TicTacToe/XOX_NodeData.h"
#include "Platform/Scene/Component.h"

namespace Vorn::Game::Levels::ZQ::XOX {

class XOX_GameManager;
class XOX_Hand;
class XOX_Node;

class XOX_NodeManager : public Platform::Component {
 public:
  XOX_GameManager* gameManager = nullptr;
  std::vector<XOX_Node*> nodes;  // nine cells, row-major: index 3 * row + column
  XOX_Hand* playerHand = nullptr;
  XOX_Hand* enemyHand = nullptr;
  std::vector<XOX_NodeData> nodeDataList;
  XOX_NodeData firstData;
  XOX_NodeData lastData;
  std::array<std::array<int, 3>, 3> board{};  // 0 free, 1 player, 2 opponent
  int playerShapeNumber = 0;  // 0 O, 1 X
  int enemyShapeNumber = 1;

  void Start() override;

  /// The player marked `data`'s cell: record it, check for a line and send the player's hand.
  void GetPlayerMove(const XOX_NodeData& data);
  /// The opponent marked `data`'s cell: record it, check for a line and send the opponent's hand.
  void GetNPCMove(const XOX_NodeData& data);
  /// Gives the turn to `status` on every cell (the opponent's turn makes the opponent's move).
  void SetTurn(GameStatus status);
  /// The opponent picks a random free cell, once per turn.
  void EnemyMove();
  /// Sets the player's symbol (0 O, 1 X); the opponent takes the other.
  void SetShapeNumber(int shapeNumber);
  /// Marks every cell as waiting for a hand (or not).
  void SetReady(bool ready);
  /// Sets the player's closing stroke between the first and last cells of the line.
  void MakePlayerWin(const XOX_NodeData& first, const XOX_NodeData& last, int kind);

  bool IsWin() const { return _isWin; }
  bool IsLost() const { return _isLost; }
  const std::vector<XOX_NodeData>& EnemyMoves() const { return _enemyMoves; }

 private:
  void CopyIntoList(const XOX_NodeData& data);
  void UpdateBoard();
  void CheckPlayer();
  void CheckEnemy();
  bool BoardFull() const;
  bool Line(int value, int a, int b, int c) const;
  void RemoveEnemyMove(int nodeNumber);

  std::vector<XOX_NodeData> _enemyMoves;  // cells still free for the opponent
  bool _deleteEnemyMove = false;
  bool _isWin = false;
  bool _isLost = false;
};

}  // namespace Vorn::Game::Levels::ZQ::XOX
