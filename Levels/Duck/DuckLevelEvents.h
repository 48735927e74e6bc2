#pragma once
// The duck pond's own bus topics: a clown hit, the first press and the end of the play.

#include "Platform/Scene/Ref.h"
#include "Platform/Scene/Transform.h"
#include "Runtime/Events/Topic.h"

namespace Vorn::Game::Levels::Duck {

struct DuckLevelEvents {
  DuckLevelEvents() = delete;
  /// The hit clown's `clownParent`.
  static constexpr Events::Topic<Platform::Ref<Platform::Transform>> CLOWN_HIT{"duck_events.clownHit"};
  /// The player's first press.
  static constexpr Events::Topic<> PLAYER_STARTED{"duck_events.player_started"};
  /// The play is over: true when won.
  static constexpr Events::Topic<bool> LEVEL_COMPLETED{"duck_events.level_completed"};
};

}  // namespace Vorn::Game::Levels::Duck
