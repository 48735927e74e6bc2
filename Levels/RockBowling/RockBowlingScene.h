#pragma once
// The rock bowling scene, "RockBowling": built from Resources/Levels/RockBowling.json.

namespace Vorn::Game::Levels::RockBowling {

inline constexpr const char* kRockBowlingSceneName = "RockBowling";

/// Registers the scene builder of "RockBowling" with the scene manager.
void RegisterRockBowlingScene();

}  // namespace Vorn::Game::Levels::RockBowling
