/*
 * Moves one runner per physics step and settles how its run ends. PlayerMovement builds up a speed
 * fraction, reports a press on red to the doll and hands over to PassedFinish at the line; Death
 * comes from outside. Only id 0 passes its win or loss on to the game manager.
 */
#include "Levels/RedGreen/RedGreenPlayerBehaviour.h"

#include <algorithm>

#include "Levels/RedGreen/RedGreenBossManager.h"
#include "Levels/RedGreen/RedGreenGameManager.h"
#include "Platform/Random/Random.h"
#include "Platform/Scene/Transform.h"
#include "Platform/Time/Time.h"
#include "Platform/Tween/TransformTweens.h"

namespace Vorn::Game::Levels::RedGreenLight {

void RedGreenPlayerBehaviour::OnCreated() {
  if (!anim) return;
  anim->ResetTrigger(deathHash);
  anim->SetInteger(winHash, -1);
}

void RedGreenPlayerBehaviour::OnDestroyed() { rotate.Kill(); }

void RedGreenPlayerBehaviour::PlayerMovement(bool isInputDown) {
  // Tested before moving, so a crossing is noticed on the following step; isPass makes it happen
  // once.
  if (transform()->position().z >= kFinishZ && !isPass) {
    isPass = true;
    PassedFinish();
  }
  if (!isAlive || isPass) return;

  const float step = Platform::Time::fixedDeltaTime() * accelerationSpeed;
  rawInputValue += isInputDown ? step : -step;
  // Only a held button counts on red: a runner still coasting after release is not queued.
  if (isInputDown && gameManager && gameManager->GetLightState() == LightState::Red && bossManager) {
    bossManager->AddToShootQueue(id);
  }
  // With an acceleration of 2 and a step of 0.02 s, each step adds 0.04, so full speed takes about
  // 25 steps.
  rawInputValue = std::clamp(rawInputValue, 0.0f, 1.0f);
  // The player's value is left alone on release, otherwise it would overwrite the pose from
  // SetPlayerPose.
  if (anim && (id != 0 || isInputDown)) anim->SetFloat(moveHash, rawInputValue);
  transform()->Translate(transform()->forward() * rawInputValue * moveSpeed);
}

void RedGreenPlayerBehaviour::PassedFinish() {
  if (anim) anim->SetInteger(winHash, Platform::Random::Range(0, 2));
  Platform::Transform* turned = transform();
  if (id == 0) {
    if (gameManager && gameManager->IsThatState(GameStates::Play)) gameManager->GameSuccess();
    // The player turns only its model, so the root keeps its heading; other runners turn whole.
    if (transform()->childCount() > 0) turned = transform()->GetChild(0);
  }
  rotate.Kill();
  rotate = Platform::Tweening::LocalRotateTo(turned, glm::vec3(0, 180, 0), 0.5f);
}

void RedGreenPlayerBehaviour::Death() {
  isAlive = false;
  if (anim) anim->SetTrigger(deathHash);
  if (id == 0 && gameManager) gameManager->GameFailed();
}

void RedGreenPlayerBehaviour::PlayAnimation(AnimationType type) {
  if (anim) anim->SetFloat(moveHash, type == AnimationType::Run ? 1.0f : 0.0f);
}

void RedGreenPlayerBehaviour::SetPlayerPose(int pose) {
  if (anim) anim->SetFloat(moveHash, static_cast<float>(pose));
}

}  // namespace Vorn::Game::Levels::RedGreenLight
