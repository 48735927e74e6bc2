/*
 * Plays a sound for each of two named animation events, published on the bus so that this class
 * needs no link to the sound player.
 */
#include "Levels/FlippingEnvelope/EnvelopeAnimationEventController.h"

#include "Platform/Animation/AnimatorController.h"
#include "Runtime/Events/SoundEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Component/Sound/WhichSound.h"

namespace Vorn::Game::Levels::FlippingEnvelope {

using Sound = Vorn::Game::Component::Sound::WhichSound;

void EnvelopeAnimationEventController::OnHitEnvelope() {
  Events::VornBus::Publish(Events::SoundEvents::PLAY, Sound::HitMen);
}

void EnvelopeAnimationEventController::OnThrowEnvelope() {
  Events::VornBus::Publish(Events::SoundEvents::PLAY, Sound::ThrowBall);
}

void EnvelopeAnimationEventController::OnAnimationEvent(const Platform::AnimationEvent& event) {
  // Names are matched exactly, so they must equal those set in the clips; an event with another
  // name does nothing.
  if (event.functionName == "OnHitEnvelope") OnHitEnvelope();
  if (event.functionName == "OnThrowEnvelope") OnThrowEnvelope();
}

}  // namespace Vorn::Game::Levels::FlippingEnvelope
