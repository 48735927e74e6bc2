/*
 * Passes two engine callbacks to the game logic: the throw clip's event and the trigger contact.
 */
#include "Levels/FiveStones/FStoneHand.h"

#include "Levels/FiveStones/FStoneBall.h"
#include "Levels/FiveStones/FStoneGameLogic.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Scene/SceneObject.h"

namespace Vorn::Game::Levels::FStone {

void FStoneHand::Throw() {
  if (gameLogic) gameLogic->ThrowBall();
}

void FStoneHand::OnAnimationEvent(const Platform::AnimationEvent& event) {
  if (event.functionName == kThrowEvent) Throw();
}

void FStoneHand::OnTriggerBegin(Platform::Collider& other) {
  // Contacts outside the catch phase, such as while fetching, do not count.
  if (!gameLogic || !gameLogic->catchPhase) return;
  auto* ball = other.sceneObject()->Get<FStoneBall>();
  if (!ball || !ball->actionBall) return;
  // Stops the fall first, so the marble cannot also report a landing.
  ball->HitHand();
  gameLogic->CatchActionBall(ball->transform());
}

}  // namespace Vorn::Game::Levels::FStone
