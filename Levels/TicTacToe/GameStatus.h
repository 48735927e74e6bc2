#pragma once
// Whose turn it is on the tic-tac-toe board.

namespace Vorn::Game::Levels::ZQ::XOX {

enum class GameStatus { NONE = 0, PlayerTurn = 1, EnemyTurn = 2 };

}  // namespace Vorn::Game::Levels::ZQ::XOX
