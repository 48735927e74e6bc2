/*
 * Changes views by raising one virtual camera's priority over the other's, and opens the play once
 * the first blend is over. Start must have read the brain's blend time before ChangeCamera uses
 * it; without a brain the delay stays 0.
 */
#include "Levels/FiveStones/FStoneCamManager.h"

#include "Platform/Tween/TransformTweens.h"
#include "Runtime/Utils/TimerUtils.h"

namespace Vorn::Game::Levels::FStone {

namespace Tw = Platform::Tweening;

void FStoneCamManager::Start() {
  if (!camBrain) return;
  mainCamera = camBrain->OutputCamera();
  delayTime = camBrain->DefaultBlendTime();
}

void FStoneCamManager::ChangeCamera() {
  if (camGame) camGame->SetPriority(kLivePriority);
  Bag().Add(Utils::TimerUtils::Delay(delayTime)).OnComplete([this] {
    // Looked up only when the delay ends, so an action set after ChangeCamera was called still
    // runs.
    if (startAction) startAction();
    if (light) Bag().Add(Tw::RotateTo(light.get(), {87.39992f, 207.20007f, 295.00003f}, kLightTurn));
  });
}

void FStoneCamManager::ChangeToCatch() {
  // Set before the priorities change, so that this switch blends over 0.5 seconds. The delay read
  // in Start is not affected.
  if (camBrain) camBrain->SetDefaultBlendTime(kViewBlend);
  if (camCatch) camCatch->SetPriority(kLivePriority);
  if (camGame) camGame->SetPriority(kIdlePriority);
}

void FStoneCamManager::ChangeToGame() {
  if (camBrain) camBrain->SetDefaultBlendTime(kViewBlend);
  if (camGame) camGame->SetPriority(kLivePriority);
  if (camCatch) camCatch->SetPriority(kIdlePriority);
}

}  // namespace Vorn::Game::Levels::FStone
