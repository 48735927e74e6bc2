#pragma once
// Reads the player's taps in the tug of war: the first starts both teams pulling, each later one
// fills the bar a little. It also moves the two teams along the rope and plays their animations.

#include <vector>

#include "Platform/Animation/Animator.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Scene/Transform.h"
#include "Runtime/Game/Levels/Common/LevelBehaviour.h"

namespace Vorn::Game::Levels::TugOfWar {

class ProgressBar;

class TapController : public Common::LevelBehaviour {
 public:
  static constexpr float kTapFill = 0.12f;
  /// How far one frame's move sends the teams, and how long that move takes.
  static constexpr float kTeamStep = 0.01f;
  static constexpr float kTeamMoveSeconds = 0.2f;

  TapController();

  void FrameStep() override;

  /// Starts a move of the teams' x to their current x + `dx`.
  void MoveTeams(float dx);
  /// The winners fall: the player's team on a win, else the opponents.
  void PlayWinnerFall(bool win);

  Platform::Ref<ProgressBar> progressBar;
  Platform::Ref<Platform::Transform> teams;
  std::vector<Platform::Ref<Platform::Animator>> enemyAnimators;
  std::vector<Platform::Ref<Platform::Animator>> usAnimators;

 private:
  static void PlayAll(const std::vector<Platform::Ref<Platform::Animator>>& animators, int stateHash);

  int _pullLeftAnimStateHash;
  int _pullRightAnimStateHash;
  int _winnerFallAnimStateHash;
};

}  // namespace Vorn::Game::Levels::TugOfWar
