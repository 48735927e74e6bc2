/*
 * Runs the clown targets as self-renewing chains: AnimateClown sends a free clown sliding, and the
 * end of the slide or a hit leads to CloseAnimatedClown, which hides it and schedules the next
 * AnimateClown. The isActive flags, shared by the chains, keep them from taking the same clown.
 * The lookup from transform to index turns a hit message back into its clown. Completion stops the
 * slides and sets a flag that ends each chain at its next step.
 */
#include "Levels/Duck/DuckClownController.h"

#include "Levels/Duck/DuckLevelEvents.h"
#include "Platform/Random/Random.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Tween/TransformTweens.h"
#include "Runtime/Events/SoundEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Utils/TimerUtils.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Levels::Duck {

using Events::VornBus;
using Game::Component::Sound::WhichSound;
using Platform::Tweening::Ease;
using Utils::TimerUtils;
using Utils::VornLogger;

void DuckClownController::OnCreated() {
  SetDictionary();
  const float secondChain = Platform::Random::Range(kSecondChainMinDelay, kSecondChainMaxDelay);
  // The random wait of 0.5 to 0.8 s keeps the two chains out of step; without it both slides would
  // start together.
  Bag().Add(TimerUtils::Delay(secondChain)).OnComplete([this] { AnimateClown(); });
  AnimateClown();
  SetSubscriptions();
}

void DuckClownController::SetDictionary() {
  clownDictionary.clear();
  for (std::size_t i = 0; i < clowns.size(); ++i) {
    // Indices rather than pointers are stored, so clowns must not be reordered after this. Entries
    // without a parent get no key, and PickFreeClown passes them over too.
    if (const Platform::Transform* parent = clowns[i].clownParent.get()) clownDictionary[parent] = i;
  }
}

int DuckClownController::ActiveCount() const {
  int count = 0;
  for (const Clowns& clown : clowns) count += clown.isActive ? 1 : 0;
  return count;
}

// Picks uniformly among the clowns not on the stall, so a stall with no free clown ends the chain
// instead of searching for ever.
std::optional<std::size_t> DuckClownController::PickFreeClown() const {
  std::vector<std::size_t> free;
  for (std::size_t i = 0; i < clowns.size(); ++i) {
    if (!clowns[i].isActive && clowns[i].clownParent) free.push_back(i);
  }
  if (free.empty()) return std::nullopt;
  // The draw picks a place in the list of free clowns, not a clown index: with clowns 0 and 2
  // free, a draw of 1 gives clown 2.
  return free[static_cast<std::size_t>(Platform::Random::Range(0, static_cast<int>(free.size())))];
}

void DuckClownController::AnimateClown() {
  // A delay already running when the play ends can still arrive here, and this test is what stops
  // it.
  if (isLevelCompleted) return;
  const std::optional<std::size_t> picked = PickFreeClown();
  if (!picked) {
    VornLogger::LogWarning("DuckClownController found no free clown; this chain stops.");
    return;
  }
  Clowns& clown = clowns[*picked];
  ResetClown(clown);
  clown.clownTween = Platform::Tweening::LocalMoveXTo(clown.clownParent.get(), clown.endPositon.x, kSlideTime)
                         .SetEase(Ease::Linear)
                         .OnComplete([this, index = *picked] { CloseAnimatedClown(clowns[index]); });
}

void DuckClownController::ResetClown(Clowns& clown) {
  clown.isActive = true;
  if (Platform::Transform* parent = clown.clownParent.get()) {
    parent->SetLocalPosition(clown.startPositon);
    parent->sceneObject()->SetActive(true);
  }
}

void DuckClownController::CloseAnimatedClown(Clowns& clown) {
  // Stopping the slide first matters for a hit: left running, it would complete later, close the
  // clown again and start an extra chain.
  clown.clownTween.Kill();
  if (Platform::Transform* parent = clown.clownParent.get()) parent->sceneObject()->SetActive(false);
  clown.isActive = false;
  Bag().Add(TimerUtils::Delay(kRespawnDelay)).OnComplete([this] { AnimateClown(); });
}

void DuckClownController::OnClownHit(Platform::Ref<Platform::Transform> hit) {
  const auto found = clownDictionary.find(hit.get());
  if (!hit || found == clownDictionary.end()) {
    VornLogger::LogWarning("DuckClownController ignores a hit on an object that is not one of its clowns.");
    return;
  }
  VornBus::Publish(Events::SoundEvents::PLAY, WhichSound::HitMen);
  CloseAnimatedClown(clowns[found->second]);
}

// Win or loss makes no difference here, and no clown is hidden: each stays where its slide
// stopped.
void DuckClownController::LevelCompleted(bool) {
  CloseTweens();
  isLevelCompleted = true;
}

void DuckClownController::CloseTweens() {
  for (Clowns& clown : clowns) clown.clownTween.Kill();
}

void DuckClownController::SetSubscriptions() {
  if (subscribed) return;
  subscribed = true;
  VornBus::Subscribe(DuckLevelEvents::CLOWN_HIT, this, &DuckClownController::OnClownHit);
  VornBus::Subscribe(DuckLevelEvents::LEVEL_COMPLETED, this, &DuckClownController::LevelCompleted);
}

void DuckClownController::SetUnSubscriptions() {
  if (!subscribed) return;
  subscribed = false;
  VornBus::Unsubscribe(DuckLevelEvents::CLOWN_HIT, this, &DuckClownController::OnClownHit);
  VornBus::Unsubscribe(DuckLevelEvents::LEVEL_COMPLETED, this, &DuckClownController::LevelCompleted);
}

void DuckClownController::Dispose() {
  SetUnSubscriptions();
  CloseTweens();
  LevelBehaviour::Dispose();
}

}  // namespace Vorn::Game::Levels::Duck
