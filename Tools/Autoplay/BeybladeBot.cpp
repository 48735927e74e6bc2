/*
 * Presses and holds until the level sets inputLock, releases, and then taps once when the pin's
 * state suits the wanted result. Each step waits until the queue is empty and the level has seen
 * the previous press or release.
 */
#include "Tools/Autoplay/BeybladeBot.h"

#include "Levels/Beyblade/BeybaldeInputManager.h"
#include "Levels/Beyblade/BeybladeGameManager.h"
#include "Platform/Input/Input.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Scene/SceneLoader.h"

namespace Vorn::Autoplay {
namespace {
constexpr glm::vec2 kPressPoint{540, 960};
}  // namespace

BeybladeBot::BeybladeBot(bool wantWin) : win(wantWin) {}

void BeybladeBot::FrameStep() {
  if (launched || Platform::Pointer::Pending() > 0) return;
  auto* input = Platform::SceneLoader::FindFirst<BeybaldeInputManager>();
  if (!input || !input->gameManager) return;
  if (pressed != Platform::Input::Held(0)) return;
  if (!input->inputLock) {
    if (!pressed) {
      Platform::Pointer::Press(kPressPoint);
      pressed = true;
    }
    return;
  }
  if (pressed) {
    Platform::Pointer::Release();
    pressed = false;
    return;
  }
  if (!input->canInput2) return;
  const auto* pin = input->gameManager->barControl.get();
  // The pin reports a failing spot with cookieCrackStatus; wait for the side that gives the result asked.
  const bool failing = pin && pin->cookieCrackStatus;
  // To win it taps when the pin is not failing, to lose when it is. Without a pin, failing is
  // false, so only the winning bot taps.
  if (failing != win) {
    Platform::Pointer::Tap(kPressPoint);
    launched = true;
  }
}

}  // namespace Vorn::Autoplay
