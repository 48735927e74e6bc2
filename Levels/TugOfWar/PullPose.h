#pragma once
// A team member's clips as they are seen: upright while "Idle"; leaning back, away from the rope, while
// "PullLeft" or "PullRight" plays (each team plays one), rocking with each heave; and, on "WinnerFall",
// falling onto its back, away from the rope. The member tips about its feet. Nothing of the play reads it: members have no
// collider, and the team's trigger keeps its place.

#include "Platform/Animation/Animator.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"

namespace Vorn::Game::Levels::TugOfWar {

class PullPose : public Platform::Component {
 public:
  Platform::Ref<Platform::Animator> animator;
  float away = 1;  // the side of the rope the member stands on: 1 at +x, -1 at -x

  void LateFrameStep() override;

  /// How far the member leans away from the rope now, in degrees (0 upright, 90 flat on its back).
  float Lean() const { return lean; }

 private:
  float lean = 0;
};

}  // namespace Vorn::Game::Levels::TugOfWar
