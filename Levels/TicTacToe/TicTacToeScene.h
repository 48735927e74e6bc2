#pragma once
// The tic-tac-toe level's scene: its builder, registered under the scene name "TicTacToe".

#include "Levels/TicTacToe/TicTacToeSceneData.h"
#include "Platform/Scene/Scene.h"

namespace Vorn::Game::Levels::ZQ::XOX {

inline constexpr const char* kTicTacToeSceneName = "TicTacToe";

/// Creates the scene's objects from `data` (as ParseTicTacToeSceneData accepted it) and wires them.
void BuildTicTacToeScene(Platform::Scene& scene, const TicTacToeSceneData& data);

/// Registers "TicTacToe", built from its data file (a faulty file is logged and builds an empty scene).
void RegisterTicTacToeScene();

}  // namespace Vorn::Game::Levels::ZQ::XOX
