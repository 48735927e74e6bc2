#pragma once
// The names of the two scenes that stay loaded for the whole run.

namespace Vorn::Game::Scene {

inline constexpr const char* FirstScene = "FirstScene";
inline constexpr const char* GameScene = "GameScene";

}  // namespace Vorn::Game::Scene
