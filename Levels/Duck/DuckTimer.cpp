/*
 * Ties the countdown to the level's bus topics: the first press starts it, and a finished level
 * ends it. When time runs out it publishes the loss itself.
 */
#include "Levels/Duck/DuckTimer.h"

#include "Levels/Duck/DuckLevelEvents.h"
#include "Runtime/Events/VornBus.h"

namespace Vorn::Game::Levels::Duck {

using Events::VornBus;

void DuckTimer::SetSubscriptions() {
  // The flag keeps the pair balanced: a repeated call cannot subscribe a handler twice.
  if (subscribed) return;
  subscribed = true;
  VornBus::Subscribe(DuckLevelEvents::PLAYER_STARTED, this, &DuckTimer::StartTimer);
  VornBus::Subscribe(DuckLevelEvents::LEVEL_COMPLETED, this, &DuckTimer::LevelCompleted);
}

void DuckTimer::SetUnSubscriptions() {
  if (!subscribed) return;
  subscribed = false;
  VornBus::Unsubscribe(DuckLevelEvents::PLAYER_STARTED, this, &DuckTimer::StartTimer);
  VornBus::Unsubscribe(DuckLevelEvents::LEVEL_COMPLETED, this, &DuckTimer::LevelCompleted);
}

void DuckTimer::LevelCompleted(bool) { LevelEnd(); }

void DuckTimer::OnCountdownComplete() {
  // The timer listens to this topic too, so while subscribed its own loss also reaches
  // LevelCompleted.
  VornBus::Publish(DuckLevelEvents::LEVEL_COMPLETED, false);
  isCountDownOn = false;
}

}  // namespace Vorn::Game::Levels::Duck
