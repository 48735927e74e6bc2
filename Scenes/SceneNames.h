#pragma once
// Names of the scenes the game loads by name.

namespace Vorn::Scenes {

inline constexpr const char* FirstScene = "FirstScene";
inline constexpr const char* GameScene = "GameScene";

/// Registers the builders of every scene of the game.
void RegisterAll();

}  // namespace Vorn::Scenes
