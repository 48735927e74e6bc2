#pragma once
// The marble pit scene, "MarblePit": built from Resources/Levels/MarblePit.json.

namespace Vorn::Game::Levels::MarblePit {

inline constexpr const char* kMarblePitSceneName = "MarblePit";

/// Registers the scene builder of "MarblePit" with the scene manager.
void RegisterMarblePitScene();

}  // namespace Vorn::Game::Levels::MarblePit
