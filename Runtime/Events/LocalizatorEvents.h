#pragma once
// Topics and messages of localization.
#include <functional>

#include "Runtime/Events/Topic.h"

namespace Vorn::Events {

struct LocalizatorEvents {
  LocalizatorEvents() = delete;

  // A language has loaded.
  static constexpr Topic<> ON_CHANGE{"localization_events.on_change"};

  // Asks for the chosen language to be loaded.
  struct OnLoad {
    std::function<void(bool)> OnComplete;
  };
};

}  // namespace Vorn::Events
