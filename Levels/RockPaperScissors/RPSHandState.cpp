/*
 * Holds the rules of the hand game, with Beats as the single table from which RPSOutcome derives
 * both win and loss.
 */
#include "Levels/RockPaperScissors/RPSHandState.h"

namespace Vorn::Game::Levels::RockPaper {

namespace {
// The shape a shape beats.
RPSHandState Beats(RPSHandState s) {
  switch (s) {
    case RPSHandState::Rock: return RPSHandState::Scissors;
    case RPSHandState::Scissors: return RPSHandState::Paper;
    case RPSHandState::Paper: return RPSHandState::Rock;
    default: return RPSHandState::None;
  }
}
}  // namespace

int RPSOutcome(RPSHandState me, RPSHandState enemy) {
  // Must come first: Beats(None) is None, so two None hands would otherwise count as a win.
  if (me == enemy) return 0;
  if (Beats(me) == enemy) return 1;
  // Rock against Paper ends here: Beats(Paper) is Rock, so the result is -1.
  if (Beats(enemy) == me) return -1;
  return 0;
}

int RPSAnimValue(RPSHandState state) {
  switch (state) {
    case RPSHandState::Rock: return -1;
    case RPSHandState::Paper: return 0;
    case RPSHandState::Scissors: return 1;
    // None shares the value of Paper.
    default: return 0;
  }
}

}  // namespace Vorn::Game::Levels::RockPaper
