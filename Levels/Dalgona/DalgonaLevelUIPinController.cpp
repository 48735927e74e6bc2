/*
 * Drives the animator's "Speed" float and passes the clip's SetCrackStatus events on to the tap
 * status.
 */
#include "Levels/Dalgona/DalgonaLevelUIPinController.h"

#include "Platform/Scene/SceneObject.h"

namespace Vorn::Game::Levels::DalgonaChallange {

void DalgonaLevelUIPinController::Start() { mAnimator = sceneObject()->Get<Platform::Animator>(); }

void DalgonaLevelUIPinController::SetSpeedHash(bool value) {
  // Looked up here as well, so a call made before Start still reaches the animator.
  if (!mAnimator) mAnimator = sceneObject()->Get<Platform::Animator>();
  if (mAnimator) mAnimator->SetFloat(speedHash, value ? 1.0f : 0.0f);
}

void DalgonaLevelUIPinController::OnAnimationEvent(const Platform::AnimationEvent& event) {
  if (event.functionName == "SetCrackStatus") SetCrackStatus(event.intParameter);
}

}  // namespace Vorn::Game::Levels::DalgonaChallange
