#pragma once
// On the sweeping bar: its animation's event runs the two danger checks, first `cjt1`, then `cjt2`.

#include "Levels/CircleJump/CircleJumpTrigger.h"
#include "Platform/Animation/AnimationEventReceiver.h"
#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"

namespace Vorn::Game::Levels::ZQ::CircleJump {

class CircleJumpAnimationEventCaller : public Platform::Component, public Platform::AnimationEventReceiver {
 public:
  Platform::Ref<CircleJumpTrigger> cjt1;
  Platform::Ref<CircleJumpTrigger> cjt2;

  void InvokeEvent() {
    if (cjt1) cjt1->Hit();
    if (cjt2) cjt2->Hit();
  }

  void OnAnimationEvent(const Platform::AnimationEvent& event) override {
    if (event.functionName == "InvokeEvent") InvokeEvent();
  }
};

}  // namespace Vorn::Game::Levels::ZQ::CircleJump
