#include "Runtime/Events/SessionEvents.h"

#include <cstdint>
#include <random>

#include "Platform/Random/Random.h"

namespace Vorn::Events {

SessionEvents::OnSessionStart::OnSessionStart() {
  auto generator = Platform::Random::Fresh();
  std::uniform_int_distribution<std::int32_t> draw(1000, 2147483646);
  sessionId_ = std::to_string(draw(generator));
}

}  // namespace Vorn::Events
