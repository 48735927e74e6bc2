#include "Runtime/Events/SessionEvents.h"

#include "Platform/Random/Random.h"

namespace Vorn::Events {

SessionEvents::OnSessionStart::OnSessionStart() {
  // Drawn from the engine's global generator, so a seeded run makes the same ids.
  sessionId_ = std::to_string(Platform::Random::Range(1000, 2147483647));
}

}  // namespace Vorn::Events
