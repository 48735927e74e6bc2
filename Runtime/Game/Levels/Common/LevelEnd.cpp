/*
 * Fills a new end message on each call and publishes it; no state is kept, so a second call
 * publishes again.
 */
#include "Runtime/Game/Levels/Common/LevelEnd.h"

#include <memory>

#include "Runtime/Events/VornBus.h"

namespace Vorn::Game::Levels::Common {

void PublishLevelEnd(Events::LevelEvents::GameResult result, float showDelay) {
  auto end = std::make_shared<Events::LevelEvents::OnLevelEnd>();
  end->Result = result;
  end->ShowDelay = showDelay;
  Events::VornBus::Publish(end);
}

}  // namespace Vorn::Game::Levels::Common
