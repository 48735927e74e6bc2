#pragma once
// Receives the hand-shake clip's event: the hands meet with a slap.

#include "Platform/Animation/AnimationEventReceiver.h"
#include "Platform/Scene/Component.h"

namespace Vorn::Game::Levels::RockPaper {

class RPSHandAnimationEventController : public Platform::Component, public Platform::AnimationEventReceiver {
 public:
  void OnHandShake();
  void OnAnimationEvent(const Platform::AnimationEvent& event) override;
};

}  // namespace Vorn::Game::Levels::RockPaper
