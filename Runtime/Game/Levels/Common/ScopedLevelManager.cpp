#include "Runtime/Game/Levels/Common/ScopedLevelManager.h"

#include <memory>

#include "Runtime/Events/VornBus.h"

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
  gameEnded = true;
  OnBeforeLevelEnd(isSucc);
  auto end = std::make_shared<LevelEvents::OnLevelEnd>();
  end->Result = isSucc ? LevelEvents::GameResult::Success : LevelEvents::GameResult::Fail;
  end->ShowDelay = showDelay;
  VornBus::Publish(end);
}

}  // namespace Vorn::Game::Levels::Common
