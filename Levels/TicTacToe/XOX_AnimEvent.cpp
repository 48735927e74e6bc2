/*
 * Forwards the drawing clips' named events to the hand, ignoring other names, and does nothing
 * when no hand is set.
 */
#include "Levels/TicTacToe/XOX_AnimEvent.h"

#include "Levels/TicTacToe/XOX_Hand.h"

namespace Vorn::Game::Levels::ZQ::XOX {

void XOX_AnimEvent::ActivatePen(int i) {
  if (handComponent) handComponent->ActivatePen(i != 0);
}

void XOX_AnimEvent::AnimationEndEvent(int handID) {
  if (!handComponent) return;
  handComponent->ReturnToIdle(handID);
  // Hides the pen even if no ActivatePen event with 0 came first.
  handComponent->ActivatePen(false);
}

void XOX_AnimEvent::OnAnimationEvent(const Platform::AnimationEvent& event) {
  if (event.functionName == "ActivatePen") {
    ActivatePen(event.intParameter);
  } else if (event.functionName == "AnimationEndEvent") {
    AnimationEndEvent(event.intParameter);
  }
}

}  // namespace Vorn::Game::Levels::ZQ::XOX
