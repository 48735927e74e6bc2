#pragma once
// Topics of the focuser, which points the player at one element of the screen.
#include "Platform/Scene/Fwd.h"
#include "Runtime/Events/Topic.h"

namespace Vorn::Events {

struct FocuserEvents {
  FocuserEvents() = delete;
  static constexpr Topic<Platform::Ref<Platform::Transform>> ON_FOCUSED{"focuser_events.on_focused"};
  static constexpr Topic<> ON_UNFOCUSED{"focuser_events.on_unfocused"};
};

}  // namespace Vorn::Events
