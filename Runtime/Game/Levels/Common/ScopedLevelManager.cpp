/*
 * Turns the first completion message into the level's single end message. One flag pairs
 * subscribing with unsubscribing, the other lets one result through and is not cleared again, so a
 * manager serves one play.
 */
#include "Runtime/Game/Levels/Common/ScopedLevelManager.h"

#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Levels/Common/LevelEnd.h"

namespace Vorn::Game::Levels::Common {

using Events::LevelEvents;
using Events::VornBus;

ScopedLevelManager::ScopedLevelManager(Events::Topic<bool> topic, float delay)
    : completionTopic(topic), showDelay(delay) {}

void ScopedLevelManager::Start() { Init(); }

void ScopedLevelManager::Init() { SetSubscriptions(); }

void ScopedLevelManager::SetSubscriptions() {
  if (subscribed) return;
  subscribed = true;
  VornBus::Subscribe(completionTopic, this, &ScopedLevelManager::LevelCompleted);
}

void ScopedLevelManager::SetUnSubscriptions() {
  if (!subscribed) return;
  subscribed = false;
  VornBus::Unsubscribe(completionTopic, this, &ScopedLevelManager::LevelCompleted);
}

void ScopedLevelManager::Dispose() { SetUnSubscriptions(); }

void ScopedLevelManager::LevelCompleted(bool isSucc) {
  if (gameEnded) return;
  // Set before the hook and the publish, so a completion message sent from inside either finds the
  // play already ended and returns.
  gameEnded = true;
  OnBeforeLevelEnd(isSucc);
  PublishLevelEnd(isSucc ? LevelEvents::GameResult::Success : LevelEvents::GameResult::Fail, showDelay);
}

}  // namespace Vorn::Game::Levels::Common
