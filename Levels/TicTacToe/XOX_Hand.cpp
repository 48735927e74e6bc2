/*
 * Carries one hand through a chain of tweens and clip events, each step started by the end of the
 * one before. GetPositionAndAnimation travels to the cell and plays a clip, the clip's end event
 * reaches ReturnToIdle through XOX_AnimEvent, and ProcessEnd then asks the node manager whether
 * the game is decided. It either passes the turn or ends the level, directly or by way of
 * StartCelebrate. _isProcessing spans the chain up to ProcessEnd, while _isAnimating covers just
 * the drawing.
 */
#include "Levels/TicTacToe/XOX_Hand.h"

#include "Levels/TicTacToe/XOX_GameManager.h"
#include "Levels/TicTacToe/XOX_NodeManager.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Tween/TransformTweens.h"

namespace Vorn::Game::Levels::ZQ::XOX {
namespace {

using Platform::Tweening::Ease;

// The stroke offsets from the first and last cells, by kind: rows, diagonal 2-4-6, columns and 0-4-8.
struct StrokeOffsets {
  glm::vec3 first, last;
};
constexpr StrokeOffsets kStrokes[] = {
    {{-0.152f, 0, -0.2f}, {-0.152f, 0, -0.25f}},
    {{-0.052f, 0, 0}, {-0.252f, 0, -0.6f}},
    {{-0.252f, 0, -0.05f}, {-0.052f, 0, -0.5f}},
};

}  // namespace

void XOX_Hand::OnCreated() {
  XHash = Platform::Animator::StringToHash("MakeX");
  OHash = Platform::Animator::StringToHash("MakeO");
  IdleHash = Platform::Animator::StringToHash("Idle");
}

void XOX_Hand::GetPositionAndAnimation(const glm::vec3& position, int shapeNumber) {
  if (_isProcessing || !handTransform) return;
  _isProcessing = true;
  // Stays true until ProcessEnd, so it covers the trip out, the drawing and the trip back.
  if (nodeManager) nodeManager->SetReady(true);
  _shapeNumber = shapeNumber;
  // The offsets cancel those the scene builder gives the pen, which puts its tip over the cell:
  // for the player, a cell at x 1, z 2 sends the hand to x 1.112, z 1.5, at its own height.
  _movePosition = {position.x + (isPlayer ? 0.112f : -0.06f), handTransform->position().y,
                   position.z + (isPlayer ? -0.5f : 0.58f)};
  Bag().Add(Platform::Tweening::MoveXTo(handTransform, _movePosition.x, kMoveDuration).SetEase(Ease::Linear));
  // Both axes take kMoveDuration, so one callback is enough.
  Bag().Add(Platform::Tweening::MoveZTo(handTransform, _movePosition.z, kMoveDuration)
                .SetEase(Ease::Linear)
                .OnComplete([this] {
                  _isAnimating = true;
                  if (!handAnimator) return;
                  if (_shapeNumber == 1) {
                    handAnimator->Play(XHash, 0, 0);
                  } else {
                    handAnimator->CrossFadeInFixedTime("MakeO", kMakeOFade, 0, 0);
                  }
                }));
}

void XOX_Hand::ReturnToIdle(int id) {
  _isAnimating = false;
  if (handAnimator) handAnimator->Play(IdleHash, 0, 0);
  if (!handTransform || !idlePosition) return;
  Bag().Add(Platform::Tweening::MoveTo(handTransform, idlePosition->position(), kReturnDuration)
                .SetEase(Ease::Linear)
                .OnComplete([this, id] { ProcessEnd(id); }));
}

void XOX_Hand::ProcessEnd(int id) {
  // A second end event for the same move finds the flag cleared and does nothing here.
  if (!_isProcessing) return;
  _isProcessing = false;
  // Cleared before SetTurn, since the opponent's move started there sets it to true again.
  if (nodeManager) nodeManager->SetReady(false);
  if (!nodeManager) return;
  // The game as this hand's mark left it. Handing the turn to the opponent makes the opponent's move
  // at once, and a line it makes is the opponent's hand's to draw and end: read after the hand-over,
  // it would also end the level here, before that stroke and a second time.
  const bool won = nodeManager->IsWin();
  const bool lost = nodeManager->IsLost();
  if (id == handID && !won && !lost) nodeManager->SetTurn(returnStatus);
  if (won) {
    StartCelebrate();
  } else if (!isPlayer && lost) {
    StartCelebrate();
  } else if (isPlayer && lost && gameManager) {
    gameManager->Loss();
  }
}

void XOX_Hand::MakePlayerWin(const XOX_NodeData& first, const XOX_NodeData& last, int kind) {
  // A kind outside 0 to 2 would index past kStrokes. The opponent's hand keeps the points set from
  // the data file.
  if (!isPlayer || kind < 0 || kind > 2 || !first.nodeTransform || !last.nodeTransform) return;
  firstPos = first.nodeTransform->position() + kStrokes[kind].first;
  lastPos = last.nodeTransform->position() + kStrokes[kind].last;
}

void XOX_Hand::StartCelebrate() {
  if (!handTransform) return;
  Bag().Add(Platform::Tweening::MoveXTo(handTransform, firstPos.x, kStrokeApproach).SetEase(Ease::Linear));
  Bag().Add(Platform::Tweening::MoveZTo(handTransform, firstPos.z, kStrokeApproach)
                .SetEase(Ease::Linear)
                .OnComplete([this] {
                  // The pen was hidden when the clip ended, so it shows again only once the hand
                  // is at the line's start.
                  ActivatePen(true);
                  Bag().Add(Platform::Tweening::MoveXTo(handTransform, lastPos.x, kStrokeDuration).SetEase(Ease::Linear));
                  Bag().Add(Platform::Tweening::MoveZTo(handTransform, lastPos.z, kStrokeDuration)
                                .SetEase(Ease::Linear)
                                .OnComplete([this] {
                                  if (!gameManager) return;
                                  if (isPlayer) {
                                    gameManager->Win();
                                  } else {
                                    gameManager->Loss();
                                  }
                                }));
                }));
}

void XOX_Hand::ActivatePen(bool active) {
  if (pen3D) pen3D->SetActive(active);
}

}  // namespace Vorn::Game::Levels::ZQ::XOX
