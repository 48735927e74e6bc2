#include "Tools/Autoplay/PonponBot.h"

#include <algorithm>

#include "Levels/Ponpon/PonponBall.h"
#include "Levels/Ponpon/PonponPlayerController.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Scene/Transform.h"

namespace Vorn::Autoplay {

using Game::Levels::Ponpon::PonponBall;
using Game::Levels::Ponpon::PonponPlayerController;

PonponBot::PonponBot(bool aimForWin) : win(aimForWin) {}

void PonponBot::FrameStep() {
  auto* controller = Platform::SceneLoader::FindFirst<PonponPlayerController>();
  if (!controller) return;
  const auto* drag = controller->GetDragMovement();
  Platform::Transform* leg = controller->dragObjectTransform.get();
  if (!drag || !leg) return;  // the input manager has not started the player yet

  if (!pressed) {
    Platform::Pointer::Press(pressPoint);
    pressed = true;
    return;
  }
  if (!drag->isInputDown) return;  // the press lands at the next input stage

  int horizontal = 0;
  int vertical = 1;
  if (!PonponPlayerController::DragMovement::Axes(drag->movementType, horizontal, vertical)) return;
  auto* ball = Platform::SceneLoader::FindFirst<PonponBall>();
  if (!ball) return;  // the ball is hidden: the play is over

  // Where the leg should be on the axis the horizontal drag drives, local to its parent (the
  // character, not turned); the vertical drag stays where it was pressed.
  const glm::vec3 origin = leg->parent() ? leg->parent()->position() : glm::vec3(0.0f);
  const float ballAt = ball->transform()->position()[horizontal] - origin[horizontal];
  float wanted = ballAt;
  if (!win) {
    const float toMin = ballAt - controller->xRange[0];
    const float toMax = controller->xRange[1] - ballAt;
    wanted = toMin > toMax ? controller->xRange[0] : controller->xRange[1];
  }
  wanted = std::clamp(wanted, controller->xRange[0], controller->xRange[1]);

  // The drag maps pointer pixels since the press onto the leg's position at the press.
  const float dx = (wanted - drag->objectStartPos[horizontal]) * drag->interpolationDivider;
  Platform::Pointer::MoveTo({drag->inputStartPos.x + (drag->isNegatedX ? -dx : dx), drag->inputStartPos.y});
}

}  // namespace Vorn::Autoplay
