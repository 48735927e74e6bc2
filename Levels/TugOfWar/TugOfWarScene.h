#pragma once
// The tug of war's scene: its builder, registered under the scene name "TugOfWar".

#include "Levels/TugOfWar/TugOfWarSceneData.h"
#include "Platform/Scene/Scene.h"

namespace Vorn::Game::Levels::TugOfWar {

inline constexpr const char* kTugOfWarSceneName = "TugOfWar";

/// Creates the scene's objects from `data` (as ParseTugOfWarSceneData accepted it) and wires them.
void BuildTugOfWarScene(Platform::Scene& scene, const TugOfWarSceneData& data);

/// Registers "TugOfWar", built from its data file (a faulty file is logged and builds an empty scene).
void RegisterTugOfWarScene();

}  // namespace Vorn::Game::Levels::TugOfWar
