/*
 * Turns a finished swipe into one throw of the player's current marble, with a power taken from
 * the vertical distance between press and release.
 */
#include "Levels/MarblePit/PitMarbleInputManager.h"

#include <algorithm>

#include "Levels/MarblePit/PitMarbleGameManager.h"
#include "Levels/Throwing/SwipePower.h"
#include "Runtime/Events/SoundEvents.h"
#include "Runtime/Events/VornBus.h"

namespace Vorn::Game::Levels::MarblePit {

using Throwing::SwipePower;

void PitMarbleInputManager::FrameStep() {
  if (!swipe.Released()) return;
  inputStartZ = swipe.PressPoint().y;
  inputEndZ = swipe.ReleasePoint().y;
  Throw();
}

void PitMarbleInputManager::Throw() {
  Events::VornBus::Publish(Events::SoundEvents::PLAY, Vorn::Game::Component::Sound::WhichSound::BasketShoot);
  rawPower = inputEndZ - inputStartZ;
  // Needs the full swipe length, so it comes before rawPower is overwritten with the counted part.
  fixedRawPower = SwipePower::ReducedExcess(rawPower);
  rawPower = SwipePower::Counted(rawPower);
  throwPower = std::clamp(throwMult * rawPower, min, max);
  PitMarbleGameManager* manager = gameManager.get();
  PitMarbleThrow* marble = manager ? manager->GetPlayerMarble() : nullptr;
  if (marble) marble->Throw(throwPower, 0, 0);
  // Allows one throw per turn; the game manager enables input again in PlayerTurn.
  SetCanThrow(false);
  if (Platform::Animator* hand = handAnim.get()) hand->CrossFade(throwHashString, kHandFade);
}

}  // namespace Vorn::Game::Levels::MarblePit
