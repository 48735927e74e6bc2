/*
 * Turns a player's press or the opponent's pick into a taken cell. The flags are set before the
 * node manager is called, because it copies the cell's data and derives the board from that copy.
 */
#include "Levels/TicTacToe/XOX_Node.h"

#include "Levels/TicTacToe/XOX_NodeManager.h"
#include "Platform/Scene/SceneObject.h"

namespace Vorn::Game::Levels::ZQ::XOX {

void XOX_Node::OnCreated() { Platform::ColliderPointerEvents::Attach(); }

void XOX_Node::Start() { nodeData.nodeTransform = transform(); }

void XOX_Node::OnColliderPointerDown() {
  if (nodeData.isChange || !_isPlayerTurn || !nodeManager) return;
  _isPlayerTurn = false;
  nodeData.isChange = true;
  nodeData.playerOrNPC = true;
  nodeManager->GetPlayerMove(nodeData);
}

void XOX_Node::MakeEnemyMove() {
  nodeData.isChange = true;
  nodeData.playerOrNPC = false;
  if (nodeManager) nodeManager->GetNPCMove(nodeData);
}

}  // namespace Vorn::Game::Levels::ZQ::XOX
