#pragma once
// The duck pond scene, "DuckPond": built from Resources/Levels/DuckPond.json.

namespace Vorn::Game::Levels::Duck {

inline constexpr const char* kDuckSceneName = "DuckPond";

/// Registers the scene builder of "DuckPond" with the scene manager.
void RegisterDuckScene();

}  // namespace Vorn::Game::Levels::Duck
