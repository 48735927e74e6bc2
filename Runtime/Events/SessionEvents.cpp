/*
 * Constructing a session start overwrites the shared id with a random number's digits.
 */
#include "Runtime/Events/SessionEvents.h"

#include "Platform/Random/Random.h"

namespace Vorn::Events {

SessionEvents::OnSessionStart::OnSessionStart() {
  sessionId_ = std::to_string(Platform::Random::Range(1000, 2147483647));
}

}  // namespace Vorn::Events
