#pragma once
// What the window lays over a frame while the game waits: a "PAUSED" panel while the player has paused
// it, or an ad stand-in's panel with the seconds until the ad closes. The game itself never knows:
// the window reads its own pause and the ads stand-in's state.

#include <optional>

#include <glm/vec2.hpp>

#include "Platform/Sdk/Ads/AdsSdk.h"
#include "Platform/Window/DrawList.h"

namespace Platform::WindowDetail {

/// The object name of the overlays' items in the draw list and the frame notes.
inline constexpr const char* kPauseOverlay = "PauseOverlay";
inline constexpr const char* kAdOverlay = "AdOverlay";

/// Adds the overlays on top of `list`'s UI for a `screen`-pixel game screen; the pause wins over an ad.
void AddOverlays(DrawList& list, glm::vec2 screen, bool paused, const std::optional<Sdk::Ads::AdOnScreen>& ad);

}  // namespace Platform::WindowDetail
