#pragma once
// The red-green level's scene: its builder, registered under the scene name "RedGreenLight".

#include "Levels/RedGreen/RedGreenSceneData.h"
#include "Platform/Scene/Scene.h"

namespace Vorn::Game::Levels::RedGreenLight {

inline constexpr const char* kRedGreenSceneName = "RedGreenLight";

/// Creates the scene's objects from `data` (as ParseRedGreenSceneData accepted it) and wires them.
void BuildRedGreenScene(Platform::Scene& scene, const RedGreenSceneData& data);

/// Registers "RedGreenLight", built from its data file (a faulty file is logged and builds an empty scene).
void RegisterRedGreenScene();

}  // namespace Vorn::Game::Levels::RedGreenLight
