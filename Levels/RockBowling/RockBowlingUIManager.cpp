/*
 * Hides the swipe hint and puts out one rock icon per throw, with throwCount as the index of the
 * next icon; further calls do nothing once the icons run out.
 */
#include "Levels/RockBowling/RockBowlingUIManager.h"

namespace Vorn::Game::Levels::RockBowling {

void RockBowlingUIManager::CloseTutorial() {
  Platform::SceneObject* hint = tutorial.get();
  if (hint && hint->activeSelf()) hint->SetActive(false);
}

void RockBowlingUIManager::DecreaseHealth() {
  if (throwCount >= static_cast<int>(health.size())) return;
  if (Platform::SceneObject* icon = health[static_cast<size_t>(throwCount)].get()) icon->SetActive(false);
  ++throwCount;
}

}  // namespace Vorn::Game::Levels::RockBowling
