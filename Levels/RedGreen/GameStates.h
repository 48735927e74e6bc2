#pragma once
// Where a play of the red-green level stands: waiting for the first press, running, won or lost.

namespace Vorn::Game::Levels::RedGreenLight {

enum class GameStates { Wait = 0, Play = 1, Win = 2, Lose = 3 };

}  // namespace Vorn::Game::Levels::RedGreenLight
