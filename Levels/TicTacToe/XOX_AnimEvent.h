#pragma once
// Sits on a hand's animated object and turns the drawing clips' events into calls on the hand:
// "ActivatePen" (shows the pen when its value is not 0) and "AnimationEndEvent" (back to rest).

#include "Platform/Animation/AnimationEventReceiver.h"
#include "Platform/Scene/Component.h"

namespace Vorn::Game::Levels::ZQ::XOX {

class XOX_Hand;

class XOX_AnimEvent : public Platform::Component, public Platform::AnimationEventReceiver {
 public:
  XOX_Hand* handComponent = nullptr;

  void ActivatePen(int i);
  void AnimationEndEvent(int handID);
  void OnAnimationEvent(const Platform::AnimationEvent& event) override;
};

}  // namespace Vorn::Game::Levels::ZQ::XOX
