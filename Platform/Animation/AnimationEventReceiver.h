#pragma once
// Implemented by a component that wants the animation events of the Animator on its object.

#include "Platform/Animation/AnimatorController.h"

namespace Platform {

class AnimationEventReceiver {
 public:
  virtual ~AnimationEventReceiver() = default;
  virtual void OnAnimationEvent(const AnimationEvent& event) = 0;
};

}  // namespace Platform
