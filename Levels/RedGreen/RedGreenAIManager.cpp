/*
 * Drives the computer runners from the light messages. Green and ReadyToRed only start short
 * waits, one per active slot; when a wait ends it flips that runner's can-move flag, and
 * PhysicsStep turns the flags into movement. On ReadyToRed the current shoot-list entry also names
 * the runners handed to the boss manager's queue. The boss manager calls back through
 * SendNewActivePlayer, which grows the active list from the unused tail of ais.
 */
#include "Levels/RedGreen/RedGreenAIManager.h"

#include <algorithm>
#include <string>

#include "Levels/RedGreen/AnimationType.h"
#include "Levels/RedGreen/RGLLevelDatas.h"
#include "Levels/RedGreen/RGLLevelEvents.h"
#include "Levels/RedGreen/RedGreenBossManager.h"
#include "Levels/RedGreen/RedGreenPlayerBehaviour.h"
#include "Platform/Random/Random.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Tween/Tweens.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Utils/ArrayUtils.h"
#include "Runtime/Utils/TimerUtils.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Levels::RedGreenLight {

using Events::VornBus;

namespace {
constexpr float kMinStartDelay = 0.01f;
constexpr float kMaxStartDelay = 0.1f;
constexpr float kSlideTime = 0.5f;
constexpr float kSlideBehind = 5.0f;
constexpr int kLastReplacement = 7;
}  // namespace

void RedGreenAIManager::OnCreated() {
  charCount = static_cast<int>(ais.size());
  if (charCount < kMinRunners) {
    Utils::VornLogger::LogError("Red-green AI: " + std::to_string(charCount) + " computer runners, at least " +
                                std::to_string(kMinRunners) + " needed");
  }
  // One wait per runner in ais, replacements included, so a slot appended to activeChars later
  // already has its own.
  aiDelays.assign(ais.size(), Utils::DelayTask());
  Utils::ArrayUtils::ShuffleArray(shootList);
  activeChars.assign(ais.begin(), ais.begin() + std::min(charCount, kStartRunners));
  nextCharIndex = kStartRunners;
  targetShootIndex = 0;
  VornBus::Subscribe(RGLLevelEvents::LIGHT_CHANGED, this, &RedGreenAIManager::LightsChanged);
}

void RedGreenAIManager::OnDestroyed() {
  newPlayer.Kill();
  for (const Utils::DelayTask& task : aiDelays) task.Dispose();
  VornBus::Unsubscribe(RGLLevelEvents::LIGHT_CHANGED, this, &RedGreenAIManager::LightsChanged);
}

void RedGreenAIManager::LightsChanged(LightState state) {
  if (state == LightState::Green) RandomMovementStart();
  if (state == LightState::ReadyToRed) RandomMovementStop();
}

void RedGreenAIManager::SetDelay(int i, float seconds, bool canMove) {
  if (i >= static_cast<int>(aiDelays.size())) return;
  aiDelays[i].Dispose();
  // The wait holds its own reference to the runner and tests it on completion, as the runner may
  // be gone by then.
  Platform::Ref<RedGreenPlayerBehaviour> runner = activeChars[i];
  aiDelays[i] = Utils::TimerUtils::Delay(seconds).OnComplete([runner, canMove] {
    if (runner) runner->SetCanMove(canMove);
  });
}

void RedGreenAIManager::RandomMovementStart() {
  for (int i = 0; i < static_cast<int>(activeChars.size()); ++i) {
    SetDelay(i, Platform::Random::Range(kMinStartDelay, kMaxStartDelay), true);
  }
}

void RedGreenAIManager::RandomMovementStop() {
  // Stands in when the shoot list is empty, so the loop below picks no one and every runner simply
  // stops.
  static const Shootable kNobody;
  const bool hasEntry = targetShootIndex >= 0 && targetShootIndex < static_cast<int>(shootList.size());
  const Shootable& entry = hasEntry ? shootList[targetShootIndex] : kNobody;
  for (int i = 0; i < static_cast<int>(activeChars.size()); ++i) {
    float delay = Platform::Random::Range(kMinStartDelay, kMaxStartDelay);
    const Platform::Ref<RedGreenPlayerBehaviour>& runner = activeChars[i];
    for (int id : entry.indexes) {
      if (!runner || id != runner->ID()) continue;
      if (bossManager) bossManager->AddToShootQueue(id);
      // A picked runner stops 2.01 to 2.1 s after ReadyToRed. Red comes after about 0.5 + 1.2 =
      // 1.7 s, so it is still free to move when the light turns.
      delay += RGLLevelDatas::READY_TO_RED_TIME;
    }
    SetDelay(i, delay, false);
  }
  // The index stops at the last entry, which later red phases then reuse; with an empty list it
  // stays 0.
  if (targetShootIndex < static_cast<int>(shootList.size()) - 1) ++targetShootIndex;
}

void RedGreenAIManager::SendNewActivePlayer(int moveIndex) {
  if (nextCharIndex > kLastReplacement || nextCharIndex >= charCount) return;
  // Ids 0 and 1 bring no replacement; id 2 is the first that does and uses offset 1.
  if (moveIndex - 1 < 1 || moveIndex - 1 >= static_cast<int>(aiPosByPlayerBased.size())) return;
  Platform::Ref<RedGreenPlayerBehaviour> runner = ais[nextCharIndex];
  if (!runner || !player) return;
  const glm::vec3 offset = aiPosByPlayerBased[moveIndex - 1];
  runner->sceneObject()->SetActive(true);
  // The newcomer counts as not alive while it slides in; the tween's completion sets it alive.
  runner->SetIsAlive(false);
  runner->PlayAnimation(AnimationType::Run);
  activeChars.push_back(runner);
  const glm::vec3 start(offset.x, 0.0f, player->transform()->position().z - kSlideBehind);
  Platform::Ref<RedGreenPlayerBehaviour> leader = player;
  // The end point is worked out anew at every update, so the newcomer lands beside the player even
  // if the player moves during the slide.
  newPlayer = Platform::Tweening::Tweens::Float(0, 1, kSlideTime, [runner, leader, start, offset](float t) {
                if (!runner || !leader) return;
                runner->transform()->SetPosition(glm::mix(start, leader->transform()->position() + offset, t));
              }).OnComplete([runner] {
    if (!runner) return;
    runner->PlayAnimation(AnimationType::Idle);
    runner->SetIsAlive(true);
  });
  ++nextCharIndex;
}

void RedGreenAIManager::PhysicsStep() {
  for (const Platform::Ref<RedGreenPlayerBehaviour>& runner : activeChars) {
    if (runner) runner->PlayerMovement(runner->CanMove());
  }
}

}  // namespace Vorn::Game::Levels::RedGreenLight
