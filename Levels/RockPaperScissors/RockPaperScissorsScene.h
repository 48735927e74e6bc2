#pragma once
// The rock-paper-scissors level's scene: its builder, registered under the scene name "RockPaperScissors".

#include "Levels/RockPaperScissors/RockPaperScissorsSceneData.h"
#include "Platform/Scene/Scene.h"

namespace Vorn::Game::Levels::RockPaper {

inline constexpr const char* kRockPaperScissorsSceneName = "RockPaperScissors";

/// Creates the scene's objects from `data` (as ParseRockPaperScissorsSceneData accepted it) and wires them.
void BuildRockPaperScissorsScene(Platform::Scene& scene, const RockPaperScissorsSceneData& data);

/// Registers "RockPaperScissors", built from its data file (a faulty file is logged and builds an empty scene).
void RegisterRockPaperScissorsScene();

}  // namespace Vorn::Game::Levels::RockPaper
