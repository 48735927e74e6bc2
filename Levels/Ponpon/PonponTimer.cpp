/*
 * Ties the inherited countdown to the level's bus topics: PLAYER_STARTED starts it, a win or a
 * loss alike leads to LevelEnd, and running out publishes a loss.
 */
#include "Levels/Ponpon/PonponTimer.h"

#include "Levels/Ponpon/PonponEvents.h"
#include "Runtime/Events/VornBus.h"

namespace Vorn::Game::Levels::Ponpon {

using Events::VornBus;

void PonponTimer::SetSubscriptions() {
  // The flag makes a repeated call do nothing, so the handlers are not subscribed twice.
  if (subscribed) return;
  subscribed = true;
  VornBus::Subscribe(PonponEvents::PLAYER_STARTED, this, &PonponTimer::StartTimer);
  VornBus::Subscribe(PonponEvents::LEVEL_COMPLETED, this, &PonponTimer::LevelCompleted);
}

void PonponTimer::SetUnSubscriptions() {
  if (!subscribed) return;
  subscribed = false;
  VornBus::Unsubscribe(PonponEvents::PLAYER_STARTED, this, &PonponTimer::StartTimer);
  VornBus::Unsubscribe(PonponEvents::LEVEL_COMPLETED, this, &PonponTimer::LevelCompleted);
}

void PonponTimer::LevelCompleted(bool) { LevelEnd(); }

void PonponTimer::OnCountdownComplete() {
  // While subscribed, the timer listens to this topic itself, so its own loss message is also
  // addressed to LevelCompleted.
  VornBus::Publish(PonponEvents::LEVEL_COMPLETED, false);
  isCountDownOn = false;
}

}  // namespace Vorn::Game::Levels::Ponpon
