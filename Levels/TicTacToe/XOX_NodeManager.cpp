/*
 * Runs the noughts-and-crosses rules on copies of the cells' data. A move from either side is
 * copied into the list, the grid is rebuilt from that list, the grid is tested for a line or a
 * full board, and only then is that side's hand sent. The win and lost flags gate what follows:
 * once either is set, further moves are not recorded, and a full board without a player's line
 * counts as lost.
 */
#include "Levels/TicTacToe/XOX_NodeManager.h"

#include <algorithm>

#include "Levels/TicTacToe/XOX_GameManager.h"
#include "Levels/TicTacToe/XOX_Hand.h"
#include "Levels/TicTacToe/XOX_Node.h"
#include "Levels/TicTacToe/XOX_UIManager.h"
#include "Platform/Random/Random.h"
#include "Platform/Scene/SceneObject.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Levels::ZQ::XOX {

// nodeDataList holds snapshots, so a later change to a cell shows here only through CopyIntoList.
void XOX_NodeManager::Start() {
  nodeDataList.clear();
  _enemyMoves.clear();
  for (XOX_Node* node : nodes) {
    nodeDataList.push_back(node->nodeData);
    _enemyMoves.push_back(node->nodeData);
  }
  for (auto& row : board) row.fill(0);
  if (playerHand) playerHand->sceneObject()->SetActive(false);
  if (enemyHand) enemyHand->sceneObject()->SetActive(false);
}

void XOX_NodeManager::GetPlayerMove(const XOX_NodeData& data) {
  if (_isWin || _isLost) return;
  if (gameManager && gameManager->tutorialActive) {
    gameManager->tutorialActive = false;
    if (gameManager->uiManager && gameManager->uiManager->tutorialObject2) {
      gameManager->uiManager->tutorialObject2->SetActive(false);
    }
  }
  CopyIntoList(data);
  UpdateBoard();
  // Checked before the hand is sent, so on a win the closing stroke has already been passed to the
  // hand when it gets its target.
  CheckPlayer();
  if (playerHand) playerHand->GetPositionAndAnimation(data.nodeTransform->position(), playerShapeNumber);
  for (XOX_Node* node : nodes) node->SetTurn(false);
}

void XOX_NodeManager::GetNPCMove(const XOX_NodeData& data) {
  if (_isWin || _isLost) return;
  CopyIntoList(data);
  UpdateBoard();
  CheckEnemy();
  if (enemyHand) enemyHand->GetPositionAndAnimation(data.nodeTransform->position(), enemyShapeNumber);
}

void XOX_NodeManager::SetTurn(GameStatus status) {
  for (XOX_Node* node : nodes) {
    switch (status) {
      case GameStatus::EnemyTurn:
        node->SetTurn(false);
        // Reached once per cell in the loop, but EnemyMove's latch lets only the first call act;
        // the player's turn clears the latch.
        if (!_isWin) EnemyMove();
        break;
      case GameStatus::PlayerTurn:
        if (!_isLost) node->SetTurn(true);
        _deleteEnemyMove = false;
        break;
      default:
        node->SetTurn(false);
        break;
    }
  }
  if (gameManager) gameManager->gameStatus = status;
}

void XOX_NodeManager::EnemyMove() {
  if (_deleteEnemyMove || _isWin) return;
  _deleteEnemyMove = true;
  if (_enemyMoves.empty()) return;
  const int index = Platform::Random::Range(0, static_cast<int>(_enemyMoves.size()));
  // Kept as a number because the matching entry is erased from the list below.
  const int picked = _enemyMoves[index].nodeNumber;
  for (XOX_Node* node : nodes) {
    if (node->nodeData.nodeNumber == picked) node->MakeEnemyMove();
  }
  if (!_isWin) RemoveEnemyMove(picked);
}

void XOX_NodeManager::SetShapeNumber(int shapeNumber) {
  playerShapeNumber = shapeNumber;
  enemyShapeNumber = shapeNumber == 0 ? 1 : 0;
}

void XOX_NodeManager::SetReady(bool ready) {
  for (XOX_Node* node : nodes) node->SetReady(ready);
}

void XOX_NodeManager::MakePlayerWin(const XOX_NodeData& first, const XOX_NodeData& last, int kind) {
  if (playerHand) playerHand->MakePlayerWin(first, last, kind);
}

void XOX_NodeManager::CopyIntoList(const XOX_NodeData& data) {
  for (XOX_NodeData& entry : nodeDataList) {
    if (entry.nodeNumber == data.nodeNumber) entry = data;
  }
}

void XOX_NodeManager::UpdateBoard() {
  for (int r = 0; r < 3; ++r) {
    for (int c = 0; c < 3; ++c) {
      // Cells are found by position, not by nodeNumber, so the list needs nine entries in row
      // order: row 2, column 1 is entry 7.
      const XOX_NodeData& cell = nodeDataList[3 * r + c];
      board[r][c] = !cell.isChange ? 0 : (cell.playerOrNPC ? 1 : 2);
    }
  }
}

bool XOX_NodeManager::Line(int value, int a, int b, int c) const {
  // Splits a cell index into row and column: 5 gives row 1, column 2.
  auto at = [this](int i) { return board[i / 3][i % 3]; };
  return at(a) == value && at(b) == value && at(c) == value;
}

bool XOX_NodeManager::BoardFull() const {
  for (const auto& row : board) {
    for (int v : row) {
      if (v == 0) return false;
    }
  }
  return true;
}

// Rows are tried before the table, and the first line found ends the search. If one mark at cell 0
// completes both 0-1-2 and 0-3-6, the row is the one stroked.
void XOX_NodeManager::CheckPlayer() {
  for (int r = 0; r < 3; ++r) {
    if (Line(1, 3 * r, 3 * r + 1, 3 * r + 2)) {
      _isWin = true;
      firstData = nodeDataList[3 * r];
      lastData = nodeDataList[3 * r + 2];
      MakePlayerWin(firstData, lastData, 0);
      Utils::VornLogger::Log("Row");
      return;
    }
  }
  struct Candidate {
    int a, b, c, kind;
    const char* log;
  };
  static constexpr Candidate kLines[] = {
      {0, 3, 6, 2, "columns"}, {0, 4, 8, 2, "Diag 1"}, {2, 4, 6, 1, "Diag 2"},
      {1, 4, 7, 2, "columns"}, {2, 5, 8, 2, "columns"},
  };
  for (const Candidate& line : kLines) {
    if (Line(1, line.a, line.b, line.c)) {
      _isWin = true;
      firstData = nodeDataList[line.a];
      lastData = nodeDataList[line.c];
      MakePlayerWin(firstData, lastData, line.kind);
      Utils::VornLogger::Log(line.log);
      return;
    }
  }
  // Tested after the lines, so a ninth mark that completes one still wins.
  if (BoardFull()) {
    _isWin = false;
    _isLost = true;
    return;
  }
  // Strikes the player's cells from the opponent's choices; repeating this for cells already
  // struck does nothing.
  for (const XOX_NodeData& entry : nodeDataList) {
    if (entry.isChange && entry.playerOrNPC) RemoveEnemyMove(entry.nodeNumber);
  }
}

void XOX_NodeManager::CheckEnemy() {
  if (_isWin) return;
  static constexpr int kLines[8][3] = {{0, 1, 2}, {3, 4, 5}, {6, 7, 8}, {0, 3, 6},
                                       {1, 4, 7}, {2, 5, 8}, {0, 4, 8}, {2, 4, 6}};
  for (const auto& line : kLines) {
    if (Line(2, line[0], line[1], line[2])) {
      _isWin = false;
      _isLost = true;
      return;
    }
  }
  _isLost = BoardFull();
}

void XOX_NodeManager::RemoveEnemyMove(int nodeNumber) {
  std::erase_if(_enemyMoves, [nodeNumber](const XOX_NodeData& d) { return d.nodeNumber == nodeNumber; });
}

}  // namespace Vorn::Game::Levels::ZQ::XOX
