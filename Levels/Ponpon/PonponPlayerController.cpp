/*
 * Turns the player's drag into movement of the leg's target and reports the first press. Init
 * builds the DragMovement from the public fields, so they must be filled in before it runs; until
 * then the step methods do nothing. MyUpdate drives the drag each frame, and LevelCompleted
 * switches the character to its closing animations.
 */
#include "Levels/Ponpon/PonponPlayerController.h"

#include "Levels/Ponpon/PonponEvents.h"
#include "Platform/Input/Input.h"
#include "Runtime/Events/VornBus.h"

namespace Vorn::Game::Levels::Ponpon {

using Events::VornBus;

PonponPlayerController::PonponPlayerController() : isFirstTouch{PonponEvents::PLAYER_STARTED} {}

void PonponPlayerController::Init() {
  dragMovement = std::make_unique<DragMovement>(dragObjectTransform.get(), xRange[0], xRange[1], yRange[0], yRange[1],
                                                interpolationDivider, interpolationSpeed, movementType);
  dragMovement->isInputLocked = false;
  SetSubscriptions();
}

void PonponPlayerController::MyUpdate() {
  if (!dragMovement) return;
  dragMovement->MyUpdate();
  // The fields are passed on again after the drag's own step, so a value changed during play takes
  // effect from the step that follows.
  dragMovement->UpdateInterpolation(interpolationDivider, interpolationSpeed);
  dragMovement->UpdateRanges(xRange[0], xRange[1], yRange[0], yRange[1]);
  if (Platform::Input::Pressed(0)) CheckFirstTouch();
}

void PonponPlayerController::MyFixedUpdate() {
  if (dragMovement) dragMovement->MyFixedUpdate();
}

void PonponPlayerController::SetSubscriptions() {
  if (subscribed) return;
  subscribed = true;
  VornBus::Subscribe(PonponEvents::LEVEL_COMPLETED, this, &PonponPlayerController::LevelCompleted);
}

void PonponPlayerController::SetUnSubscriptions() {
  if (!subscribed) return;
  subscribed = false;
  VornBus::Unsubscribe(PonponEvents::LEVEL_COMPLETED, this, &PonponPlayerController::LevelCompleted);
}

void PonponPlayerController::LevelCompleted(bool isSucc) {
  // PonponBodyFollow multiplies its sideways step by this weight, so at zero the body stays where
  // it last stood and dances there.
  if (Platform::Rig* rig = playerRig.get()) rig->SetWeight(0.0f);
  if (Platform::Animator* body = playerAnimator.get()) body->Play(danceHash);
  if (Platform::Animator* face = playerHeadAnimator.get()) face->Play(isSucc ? smileHash : sadHash);
}

void PonponPlayerController::CheckFirstTouch() { isFirstTouch.CheckFirstTouch(); }

void PonponPlayerController::Dispose() {
  SetUnSubscriptions();
  LevelBehaviour::Dispose();
}

}  // namespace Vorn::Game::Levels::Ponpon
