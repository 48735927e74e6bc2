/*
 * Publishes one bus event per call, carrying which sound to play, and keeps no state.
 */
#include "Runtime/Extensions/ButtonSound.h"

#include "Runtime/Events/SoundEvents.h"
#include "Runtime/Events/VornBus.h"

namespace Vorn::Extensions {

void PublishButtonSound() {
  Events::VornBus::Publish(Events::SoundEvents::PLAY, Game::Component::Sound::WhichSound::Button);
}

}  // namespace Vorn::Extensions
