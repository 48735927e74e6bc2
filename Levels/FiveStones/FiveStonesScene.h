#pragma once
// The five-stones scene, "FiveStones": built from Resources/Levels/FiveStones.json.

namespace Vorn::Game::Levels::FStone {

inline constexpr const char* kFiveStonesSceneName = "FiveStones";

/// Registers the scene builder of "FiveStones" with the scene manager.
void RegisterFiveStonesScene();

}  // namespace Vorn::Game::Levels::FStone
