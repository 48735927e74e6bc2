/*
 * Plays a bout in one pass: draw the enemy's shape, work out the outcome, then pose both hands
 * through Show.
 */
#include "Levels/RockPaperScissors/HandController.h"

namespace Vorn::Game::Levels::RockPaper {

HandController::HandController()
    : _shakeAnimStateHash(Platform::Animator::StringToHash("Shake")),
      rPSAnimStateHash(Platform::Animator::StringToHash("RPS")),
      winAnimStateHash(Platform::Animator::StringToHash("Win")) {}

RPSHandState HandController::PlayBout(RPSHandState me) {
  // None must stay first, because the draw skips index 0; the other three are equally likely.
  const RPSHandState enemy = GetRandomEnemyHandStateValue<RPSHandState>(
      {RPSHandState::None, RPSHandState::Rock, RPSHandState::Paper, RPSHandState::Scissors});
  const int outcome = RPSOutcome(me, enemy);
  Show(handMeAnimator.get(), me, outcome);
  // The enemy sees the result reversed: 1 for the player is -1 here, and a tie stays 0.
  Show(handEnemyAnimator.get(), enemy, -outcome);
  return enemy;
}

void HandController::Show(Platform::Animator* animator, RPSHandState shape, int win) const {
  if (!animator) return;
  animator->SetInteger(rPSAnimStateHash, RPSAnimValue(shape));
  animator->SetInteger(winAnimStateHash, win);
  animator->CrossFade(_shakeAnimStateHash, kShakeFade);
}

}  // namespace Vorn::Game::Levels::RockPaper
