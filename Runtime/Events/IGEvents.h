#pragma once
// Topics of the in-game toasts.
#include <string>

#include "Runtime/Events/Topic.h"

namespace Vorn::Events {

struct IGEvents {
  IGEvents() = delete;
  // The text of the toast.
  static constexpr Topic<std::string> SEND_INGAME_NOTI{"ig_events.send_ig_noti"};
};

}  // namespace Vorn::Events
