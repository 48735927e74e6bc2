/*
 * Turns taps into bar fill and holds the team movement and animation calls that the bar and the
 * finish trigger use.
 */
#include "Levels/TugOfWar/TapController.h"

#include <algorithm>

#include "Levels/TugOfWar/GameManager.h"
#include "Levels/TugOfWar/ProgressBar.h"
#include "Platform/Input/Input.h"
#include "Platform/Tween/TransformTweens.h"
#include "Runtime/Utils/VibrationUtils.h"

namespace Vorn::Game::Levels::TugOfWar {

TapController::TapController()
    : _pullLeftAnimStateHash(Platform::Animator::StringToHash("PullLeft")),
      _pullRightAnimStateHash(Platform::Animator::StringToHash("PullRight")),
      _winnerFallAnimStateHash(Platform::Animator::StringToHash("WinnerFall")) {}

void TapController::FrameStep() {
  GameManager* manager = GameManager::instance();
  if (!manager || manager->GameOver() || !Platform::Input::Pressed(0)) return;
  if (!manager->FirstTouch()) {
    manager->SetFirstTouch(true);
    PlayAll(enemyAnimators, _pullLeftAnimStateHash);
    PlayAll(usAnimators, _pullRightAnimStateHash);
    // The opening tap only starts the pull and adds nothing to the bar.
    return;
  }
  ProgressBar* bar = progressBar.get();
  if (bar && bar->FillAmount() < 1) {
    // Capped at a full bar: 0.95 + 0.12 becomes 1.0. Further taps at 1 add nothing and do not
    // vibrate.
    bar->SetFillAmount(std::min(1.0f, bar->FillAmount() + kTapFill));
    Utils::VibrationUtils::Vibrate(Utils::VibrationUtils::VibrationType::Light);
  }
}

void TapController::MoveTeams(float dx) {
  if (Platform::Transform* t = teams.get()) {
    // The target is taken from where the teams stand now, not from an earlier move's target, so
    // unfinished moves are not added up.
    Bag().Add(Platform::Tweening::MoveXTo(t, t->position().x + dx, kTeamMoveSeconds));
  }
}

void TapController::PlayWinnerFall(bool win) {
  PlayAll(win ? usAnimators : enemyAnimators, _winnerFallAnimStateHash);
}

void TapController::PlayAll(const std::vector<Platform::Ref<Platform::Animator>>& animators, int stateHash) {
  for (const auto& animator : animators) {
    if (Platform::Animator* a = animator.get()) a->Play(stateHash);
  }
}

}  // namespace Vorn::Game::Levels::TugOfWar
