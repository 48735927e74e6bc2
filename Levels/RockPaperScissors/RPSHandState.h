#pragma once
// The shapes of the hand game; None is the hand before a bout and is never played.

namespace Vorn::Game::Levels::RockPaper {

enum class RPSHandState { None = 0, Rock = 1, Paper = 2, Scissors = 3 };

/// 1 when `me` beats `enemy`, -1 when it loses to it, 0 on a tie: rock beats scissors, scissors beat
/// paper, paper beats rock.
int RPSOutcome(RPSHandState me, RPSHandState enemy);

/// The value the hand animators take for a shape: rock -1, paper 0, scissors 1.
int RPSAnimValue(RPSHandState state);

}  // namespace Vorn::Game::Levels::RockPaper
