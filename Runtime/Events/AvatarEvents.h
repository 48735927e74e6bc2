#pragma once
// Topics of the player's avatar.
#include "Runtime/Events/Topic.h"

namespace Vorn::Events {

struct AvatarEvents {
  AvatarEvents() = delete;
  static constexpr Topic<> AVATAR_CHAGE{"avatar_events.avatar_change"};
};

}  // namespace Vorn::Events
