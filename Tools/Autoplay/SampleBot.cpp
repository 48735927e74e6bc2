/*
 * Looks for the level's view each frame until it can tap the button for the wanted result. The tap
 * is counted only once sent, so a missing view or button just means another try next frame.
 */
#include "Tools/Autoplay/SampleBot.h"

#include "Levels/Sample/OstraSampleView.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/UI/RectTransform.h"

namespace Vorn::Autoplay {

SampleBot::SampleBot(bool winPlay) : win(winPlay) {}

void SampleBot::FrameStep() {
  if (taps > 0 || Platform::Pointer::Pending() > 0) return;  // one tap decides the play
  auto* view = Platform::SceneLoader::FindFirst<Game::Levels::OstraSample::OstraSampleView>();
  if (!view) return;
  Platform::UI::Button* button = win ? view->SuccessBtn() : view->FailBtn();
  if (!button) return;
  Platform::Pointer::Tap(Platform::UI::ScreenCenterOf(button));
  ++taps;
}

}  // namespace Vorn::Autoplay
