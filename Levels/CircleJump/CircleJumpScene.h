#pragma once
// The circle jump scene, "CircleJump": built from Resources/Levels/CircleJump.json.

namespace Platform {
class Scene;
}

namespace Vorn::Game::Levels::ZQ::CircleJump {

struct CircleJumpSceneData;

inline constexpr const char* kCircleJumpSceneName = "CircleJump";

/// Registers the scene builder of "CircleJump" with the scene manager.
void RegisterCircleJumpScene();

/// Builds the level's objects into `scene` from `data`.
void BuildCircleJumpScene(Platform::Scene& scene, const CircleJumpSceneData& data);

}  // namespace Vorn::Game::Levels::ZQ::CircleJump
