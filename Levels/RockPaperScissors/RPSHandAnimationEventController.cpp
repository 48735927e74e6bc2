/*
 * Passes the clip's event on as a sound: the animation system calls OnAnimationEvent, which picks
 * the handler by name.
 */
#include "Levels/RockPaperScissors/RPSHandAnimationEventController.h"

#include "Platform/Animation/AnimatorController.h"
#include "Runtime/Events/SoundEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Component/Sound/WhichSound.h"

namespace Vorn::Game::Levels::RockPaper {

void RPSHandAnimationEventController::OnHandShake() {
  Events::VornBus::Publish(Events::SoundEvents::PLAY, Vorn::Game::Component::Sound::WhichSound::HitMen);
}

void RPSHandAnimationEventController::OnAnimationEvent(const Platform::AnimationEvent& event) {
  // The name is compared as text, so it must match the clip's event exactly; other events are
  // ignored.
  if (event.functionName == "OnHandShake") OnHandShake();
}

}  // namespace Vorn::Game::Levels::RockPaper
