#pragma once
// Topics and messages of the purchase popups' buttons.
#include <functional>
#include <string>
#include <string_view>

#include "Runtime/Events/Topic.h"
#include "Runtime/Game/Resource/ResourceType.h"

namespace Vorn::Events {

struct ButtonEvents {
  ButtonEvents() = delete;

  // Countdown keys, compared with the key of each countdown change; not topics.
  static constexpr std::string_view ENERGY_CLAIM_COUNTDOWN = "button_events.energy_claim_countdown";
  static constexpr std::string_view GOLD_CLAIM_COUNTDOWN = "button_events.gold_claim_countdown";

  static constexpr Topic<> ON_GOLDVIDEO_CLICK{"button_events.on_goldvideo_click"};
  static constexpr Topic<> ON_ENERGYVIDEO_CLICK{"button_events.on_energyvideo_click"};

  struct OnVidAmountChange {
    Game::Resource::ResourceType ResType{};
    int CurrentAmount = 0;
    int MaxAmount = 0;
    float sizeDeltaX = 0.0f;
    std::string formattedAmount;
  };

  struct OnGetOne {
    Game::Resource::ResourceType ResType{};
    std::function<void(int, int, const std::string&, float)> OnGet;
  };
};

}  // namespace Vorn::Events
