#pragma once
// The marble wall scene, "MarbleWall": built from Resources/Levels/MarbleWall.json.

namespace Vorn::Game::Levels::MarbleWall {

inline constexpr const char* kMarbleWallSceneName = "MarbleWall";

/// Registers the scene builder of "MarbleWall" with the scene manager.
void RegisterMarbleWallScene();

}  // namespace Vorn::Game::Levels::MarbleWall
