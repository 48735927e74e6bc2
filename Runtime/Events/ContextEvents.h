#pragma once
// Topics of the context stack.
#include "Runtime/Events/Topic.h"
#include "Runtime/Game/Context/GameContext.h"

namespace Vorn::Events {

struct ContextEvents {
  ContextEvents() = delete;
  // The new top context, on every change of the stack.
  static constexpr Topic<Context::GameContext> ON_CONTEXT_CHANGE{"context_events.on_context_change"};
};

}  // namespace Vorn::Events
