#pragma once
// The clicker level scene, "ClickerLevel": taps on a banana counted without end. Built from
// Resources/Levels/ClickerLevel.json. It publishes no level end, so it is kept out of the level order.

namespace Vorn::Game::Levels::Banana {

inline constexpr const char* kClickerSceneName = "ClickerLevel";

/// Registers the scene builder of "ClickerLevel" with the scene manager.
void RegisterClickerLevelScene();

}  // namespace Vorn::Game::Levels::Banana
