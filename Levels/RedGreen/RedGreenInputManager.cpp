/*
 * Turns touches into a held flag, sounds and the message that starts the play. Tick records the
 * hold in isInputDown once a frame, and SetInputRawValue hands that flag to the player's runner on
 * each physics step, so a press moves the runner from the next step on.
 */
#include "Levels/RedGreen/RedGreenInputManager.h"

#include "Levels/RedGreen/RGLLevelEvents.h"
#include "Levels/RedGreen/RedGreenGameManager.h"
#include "Levels/RedGreen/RedGreenPlayerBehaviour.h"
#include "Platform/Input/Input.h"
#include "Platform/Random/Random.h"
#include "Runtime/Events/SoundEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Utils/VibrationUtils.h"

namespace Vorn::Game::Levels::RedGreenLight {

using Component::Sound::WhichSound;
using Events::SoundEvents;
using Events::VornBus;
using Utils::VibrationUtils;

void RedGreenInputManager::Tick() {
  if (!gameManager || gameManager->IsGameEnded()) return;
  if (Platform::Input::Pressed(0)) {
    if (!isInputDown) {
      VornBus::Publish(SoundEvents::PLAY, WhichSound::Run);
      VornBus::Publish(SoundEvents::PLAY, WhichSound::DayNightBack);
    }
    VibrationUtils::VibrateSeries(VibrationUtils::VibrationType::Light, 0.1f);
    HandleFirstInput();
    isInputDown = true;
  }
  // Comes after the press, so a press and release seen in one frame still leave the flag false.
  if (Platform::Input::Released(0)) {
    if (isInputDown) {
      VornBus::Publish(SoundEvents::STOP, WhichSound::Run);
      VornBus::Publish(SoundEvents::STOP, WhichSound::DayNightBack);
    }
    isInputDown = false;
    // The pose lasts because the player's runner writes its "Move" value only while the button is
    // held.
    if (player) player->SetPlayerPose(Platform::Random::Range(2, 10));
  }
}

void RedGreenInputManager::HandleFirstInput() {
  if (isFirstInputDown) return;
  isFirstInputDown = true;
  VornBus::Publish(RGLLevelEvents::FIRST_INPUT);
}

void RedGreenInputManager::SetInputRawValue() {
  if (player) player->PlayerMovement(isInputDown);
}

}  // namespace Vorn::Game::Levels::RedGreenLight
