#include "Runtime/Events/SessionEvents.h"

#include <cstdint>
#include <random>

namespace Vorn::Events {

SessionEvents::OnSessionStart::OnSessionStart() {
  static std::mt19937 generator{std::random_device{}()};
  std::uniform_int_distribution<std::int32_t> draw(1000, 2147483646);
  sessionId_ = std::to_string(draw(generator));
}

}  // namespace Vorn::Events
