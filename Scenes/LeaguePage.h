#pragma once
// The league page of the shell: rows of invented rivals around the player's own row, named from the
// nicknames asset and kept in the league file of the data folder.

#include "Platform/Scene/Scene.h"
#include "Platform/UI/RectTransform.h"

namespace Vorn::Scenes {

/// How many rival rows the page shows (and how many names its file keeps).
inline constexpr int kLeagueRows = 8;

/// Builds the page under `parent`; it takes no pointer input, so nothing beneath it is blocked.
Platform::UI::RectTransform* BuildLeaguePage(Platform::Scene& scene, Platform::UI::RectTransform* parent);

}  // namespace Vorn::Scenes
