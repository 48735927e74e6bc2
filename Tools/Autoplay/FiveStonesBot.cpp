/*
 * Turns the state of the five stones level into pointer input, with at most one decision per
 * frame. FrameStep looks the level's objects up anew, waits until earlier input has been delivered
 * and the held button agrees with `pressed`, then works down a fixed order: start button, tutorial
 * button, catch phase. Steer runs only in the catch phase, and `pressed` carries its hold from
 * frame to frame.
 */
#include "Tools/Autoplay/FiveStonesBot.h"

#include "Levels/FiveStones/FStoneCamManager.h"
#include "Levels/FiveStones/FStoneGameLogic.h"
#include "Levels/FiveStones/FStoneGameManager.h"
#include "Levels/FiveStones/FStoneUIManager.h"
#include "Platform/Input/Input.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/UI/RectTransform.h"

namespace Vorn::Autoplay {
namespace {

using Game::Levels::FStone::FStoneGameLogic;
using Game::Levels::FStone::FStoneGameManager;
using Game::Levels::FStone::FStoneUIManager;

bool Shown(const Platform::Ref<Platform::SceneObject>& object) { return object && object->activeInHierarchy(); }

// The screen centre of a button that is on screen, or false.
bool ButtonPoint(const Platform::Ref<Platform::UI::Button>& button, glm::vec2& at) {
  if (!button || !button->sceneObject()->activeInHierarchy()) return false;
  auto* rect = button->sceneObject()->Get<Platform::UI::RectTransform>();
  if (!rect) return false;
  at = rect->ScreenPosition();
  return true;
}

}  // namespace

FiveStonesBot::FiveStonesBot(bool wantWin) : win(wantWin) {}

void FiveStonesBot::FrameStep() {
  if (Platform::Pointer::Pending() > 0) return;
  auto* logic = Platform::SceneLoader::FindFirst<FStoneGameLogic>();
  auto* ui = Platform::SceneLoader::FindFirst<FStoneUIManager>();
  auto* manager = Platform::SceneLoader::FindFirst<FStoneGameManager>();
  if (!logic || !ui || !manager) return;
  // A press or release reaches the level a frame after it is queued.
  if (pressed != Platform::Input::Held(0)) return;

  glm::vec2 at;
  if (!startTapped && ButtonPoint(ui->tapToStart, at)) {
    Platform::Pointer::Tap(at);
    startTapped = true;
    return;
  }
  if (!tutorialTapped && Shown(ui->catchBallText) && ButtonPoint(ui->swipeToPlay, at)) {
    // The tap needs the pointer up, so a hold left from steering is let go first. `tutorialTapped`
    // stays false, and the tap follows on a later frame once the release has arrived.
    if (pressed) {
      Platform::Pointer::Release();
      pressed = false;
      return;
    }
    Platform::Pointer::Tap(at);
    tutorialTapped = true;
    return;
  }
  const bool steering = logic->marbleInAir && logic->catchPhase && !manager->IsWin && !manager->IsLost;
  // Outside a catch the hold must end, so the next catch begins with a fresh press.
  if (!steering) {
    if (pressed) {
      Platform::Pointer::Release();
      pressed = false;
    }
    return;
  }
  Steer(*logic);
}

void FiveStonesBot::Steer(FStoneGameLogic& logic) {
  Platform::Camera* camera = logic.camManager ? logic.camManager->MainCamera() : nullptr;
  if (!camera || !logic.actionMarble || !logic.handTransform) return;
  const float stoneX = logic.actionMarble->position().x;
  // Winning stays under the stone; losing keeps to the far border.
  float targetX = stoneX;
  // With borders (-2, 2) the midpoint is 0: a stone at 0.5 sends the hand to -2, a stone at 0 or
  // below sends it to 2.
  if (!win) targetX = stoneX > 0.5f * (logic.xBorders.x + logic.xBorders.y) ? logic.xBorders.x : logic.xBorders.y;
  // Stone and borders are world positions but the pointer works in screen pixels, so the target is
  // projected at the hand's own height.
  const glm::vec3 screen = camera->WorldToScreenPoint({targetX, logic.handTransform->position().y, 0});
  const glm::vec2 point(screen.x, screen.y);
  if (!pressed) {
    Platform::Pointer::Press(point);
    pressed = true;
  } else {
    Platform::Pointer::MoveTo(point);
  }
}

}  // namespace Vorn::Autoplay
