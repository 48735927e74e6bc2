/*
 * Polls its cell late in each frame until the mark may appear, then switches on the right symbol
 * object and tints it once.
 */
#include "Levels/TicTacToe/XOX_MarkLook.h"

#include "Levels/TicTacToe/XOX_Hand.h"
#include "Levels/TicTacToe/XOX_Node.h"
#include "Levels/TicTacToe/XOX_NodeManager.h"
#include "Platform/Render/MaterialOverrides.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Scene/Transform.h"

namespace Vorn::Game::Levels::ZQ::XOX {

void XOX_MarkLook::LateFrameStep() {
  if (shown || !node || !nodeManager || !node->nodeData.isChange) return;
  const bool byPlayer = node->nodeData.playerOrNPC;
  const XOX_Hand* hand = byPlayer ? nodeManager->playerHand : nodeManager->enemyHand;
  if (!hand) return;
  const bool penDown = hand->pen3D && hand->pen3D->activeSelf();
  // Waits only while the hand is processing and its pen object is missing or inactive; a hand that
  // is no longer processing lets the mark through.
  if (hand->IsProcessing() && !penDown) return;
  // Latched before the mark is looked up, so a cell without a mark object is not tried again on
  // later frames.
  shown = true;
  const int symbol = byPlayer ? nodeManager->playerShapeNumber : nodeManager->enemyShapeNumber;
  Platform::SceneObject* mark = symbol == 1 ? xMark : oMark;
  if (!mark) return;
  mark->SetActive(true);
  Platform::MaterialOverrides block;
  block.SetColor("_BaseColor", Platform::Color(byPlayer ? playerColour : enemyColour));
  // The strokes of the mark take the taker's colour (an O's hole keeps the cell's).
  for (Platform::Transform* stroke : mark->transform()->Children()) {
    if (stroke->sceneObject()->name() == "Hole") continue;
    if (auto* renderer = stroke->sceneObject()->Get<Platform::Renderer>()) renderer->SetPropertyBlock(block);
  }
}

}  // namespace Vorn::Game::Levels::ZQ::XOX
