#pragma once
// One board cell with a collider: a press on it while it is free and the player's turn is on makes
// the player's move there.

#include "Levels/TicTacToe/GameStatus.h"
#include "Levels/TicTacToe/XOX_NodeData.h"
#include "Platform/Input/ColliderPointerEvents.h"
#include "Platform/Scene/Component.h"

namespace Vorn::Game::Levels::ZQ::XOX {

class XOX_NodeManager;

class XOX_Node : public Platform::Component, public Platform::IColliderPointerHandler {
 public:
  XOX_NodeData nodeData;
  XOX_NodeManager* nodeManager = nullptr;

  void OnCreated() override;
  void Start() override;
  void OnColliderPointerDown() override;

  /// Marks the cell taken by the opponent and hands the move to the node manager.
  void MakeEnemyMove();
  void SetTurn(bool isPlayerTurn) { _isPlayerTurn = isPlayerTurn; }
  void SetReady(bool ready) { nodeData.isReadyToPlay = ready; }
  bool IsPlayerTurn() const { return _isPlayerTurn; }

 private:
  bool _isPlayerTurn = true;
};

}  // namespace Vorn::Game::Levels::ZQ::XOX
