/*
 * Turns the level's current light into one held or released pointer, decided afresh each frame.
 * FrameStep picks the wanted state and Hold sends an event only when that state changes, so the
 * same choice can be repeated every frame.
 */
#include "Tools/Autoplay/RedGreenBot.h"

#include <glm/glm.hpp>

#include "Levels/RedGreen/RedGreenGameManager.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Input/Screen.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Time/Time.h"

namespace Vorn::Autoplay {

using Game::Levels::RedGreenLight::GameStates;
using Game::Levels::RedGreenLight::LightState;
using Game::Levels::RedGreenLight::RedGreenGameManager;

RedGreenBot::RedGreenBot(bool winning) : win(winning) {}

void RedGreenBot::Hold(bool down) {
  if (down == held) return;
  held = down;
  if (down) {
    Platform::Pointer::Press({Platform::Screen::width() * 0.5f, Platform::Screen::height() * 0.4f});
  } else {
    Platform::Pointer::Release();
  }
}

void RedGreenBot::FrameStep() {
  const RedGreenGameManager* game = Platform::SceneLoader::FindFirst<RedGreenGameManager>();
  if (!game) return;
  if (game->IsGameEnded()) {
    Hold(false);
    return;
  }
  if (!win || game->IsThatState(GameStates::Wait)) {
    Hold(true);
    return;
  }
  const LightState light = game->GetLightState();
  // Any other light re-arms the timer, so each new turn is timed from its own first frame: a turn
  // first seen at 10.0 s is released on the first frame at or after 11.0 s.
  if (light != LightState::ReadyToRed) turning = false;
  switch (light) {
    case LightState::Green:
      Hold(true);
      break;
    case LightState::ReadyToRed:
      if (!turning) {
        turning = true;
        turnStart = Platform::Time::time();
      }
      if (Platform::Time::time() - turnStart >= kHoldIntoTurn) Hold(false);
      break;
    case LightState::Red:
      Hold(false);
      break;
  }
}

}  // namespace Vorn::Autoplay
