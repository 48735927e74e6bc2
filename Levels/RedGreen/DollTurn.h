#pragma once
// The doll's head-layer clips as they are seen: while it plays "CloseEyes" (green) the doll has turned
// its back on the field, and from "OpenEyes" on it turns to face the runners, a half turn in a
// quarter second either way.

#include "Platform/Animation/Animator.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"

namespace Vorn::Game::Levels::RedGreenLight {

class DollTurn : public Platform::Component {
 public:
  Platform::Ref<Platform::Animator> animator;

  void LateFrameStep() override;

 private:
  float away = 1;  // 1 back to the field, 0 facing it
};

}  // namespace Vorn::Game::Levels::RedGreenLight
