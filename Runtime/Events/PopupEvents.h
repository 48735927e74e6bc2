/*
 * Declares the bus keys for showing, hiding and adding popups; show and hide carry a GameContext,
 * adding carries a handle to the popup.
 */
#pragma once
// Topics of the popups.
#include "Platform/Scene/Fwd.h"
#include "Runtime/Events/Topic.h"
#include "Runtime/Game/Context/GameContext.h"

namespace Vorn::Game::Component::Popup {
// Declaring the class is enough, as the topic only names a handle to it.
class Popup;
}

namespace Vorn::Events {

struct PopupEvents {
  PopupEvents() = delete;
  static constexpr Topic<Context::GameContext> SHOW_POPUP{"popup_events.show_popup"};
  static constexpr Topic<Context::GameContext> HIDE_POPUP{"popup_events.hide_popup"};
  // A popup registering itself.
  static constexpr Topic<Platform::Ref<Game::Component::Popup::Popup>> ADD_POPUP{"popup_events.add_popup"};
};

}  // namespace Vorn::Events
