#pragma once
// Receives the throw clips' events: the envelope leaves the hand, and it slaps the floor.

#include "Platform/Animation/AnimationEventReceiver.h"
#include "Platform/Scene/Component.h"

namespace Vorn::Game::Levels::FlippingEnvelope {

class EnvelopeAnimationEventController : public Platform::Component, public Platform::AnimationEventReceiver {
 public:
  void OnHitEnvelope();
  void OnThrowEnvelope();
  void OnAnimationEvent(const Platform::AnimationEvent& event) override;
};

}  // namespace Vorn::Game::Levels::FlippingEnvelope
