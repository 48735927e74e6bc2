/*
 * Publishes the start topics once, clearing its flag first so that a handler calling back in gets
 * false.
 */
#include "Runtime/Game/Levels/Common/FirstTouch.h"

#include "Runtime/Events/VornBus.h"

namespace Vorn::Game::Levels::Common {

bool FirstTouch::CheckFirstTouch() {
  if (!isFirstTouch) return false;
  isFirstTouch = false;
  for (const auto& topic : topics) Events::VornBus::Publish(topic);
  return true;
}

}  // namespace Vorn::Game::Levels::Common
