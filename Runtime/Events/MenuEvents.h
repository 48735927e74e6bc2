#pragma once
// Topics of the main menu.
#include "Runtime/Events/Topic.h"

namespace Vorn::Events {

struct MenuEvents {
  MenuEvents() = delete;
  static constexpr Topic<> SHOW_MAINMENU{"menu_events.show_mainmenu"};
  static constexpr Topic<> HIDE_MAINMENU{"menu_events.hide_mainmenu"};
};

}  // namespace Vorn::Events
