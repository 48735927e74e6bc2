/*
 * Times jumps by the angle the bar has left to turn. FrameStep passes through the start button,
 * the hold at the first danger and then play, where the winning bot holds while a bar end is close
 * and the losing bot just lets go. Press and Release keep the pressed flag, which must agree with
 * the level's input before the next decision.
 */
#include "Tools/Autoplay/CircleJumpBot.h"

#include <cmath>

#include <glm/glm.hpp>

#include "Levels/CircleJump/BarSweep.h"
#include "Levels/CircleJump/CircleJumpGameManager.h"
#include "Levels/CircleJump/CircleJumpPlayer.h"
#include "Levels/CircleJump/CircleUIManager.h"
#include "Platform/Input/Input.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Input/Screen.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/UI/RectTransform.h"

namespace Vorn::Autoplay {
namespace {

using Game::Levels::ZQ::CircleJump::BarSweep;
using Game::Levels::ZQ::CircleJump::CircleJumpGameManager;
using Game::Levels::ZQ::CircleJump::CircleJumpPlayer;
using Game::Levels::ZQ::CircleJump::CircleUIManager;

}  // namespace

CircleJumpBot::CircleJumpBot(bool wantWin) : win(wantWin) {}

float CircleJumpBot::DegreesToPlayer() {
  auto* bar = Platform::SceneLoader::FindFirst<BarSweep>();
  auto* player = Platform::SceneLoader::FindFirst<CircleJumpPlayer>();
  if (!bar || !player) return -1;
  const glm::vec3 p = player->transform()->position();
  // Angles about +Y from +X, as the bar turns.
  const float phi = glm::degrees(std::atan2(-p.z, p.x));
  // Taken modulo 180 because either end of the bar can hit. With the player at 30 and the bar at
  // 100, 650 mod 180 leaves 110 degrees. fmod keeps the sign of its first operand, so a negative
  // rest is lifted into range.
  float delta = std::fmod(phi - bar->Angle() + 720.0f, 180.0f);
  if (delta < 0) delta += 180.0f;
  return delta;
}

void CircleJumpBot::Press() {
  Platform::Pointer::Press({Platform::Screen::width() * 0.5f, Platform::Screen::height() * 0.25f});
  pressed = true;
}

void CircleJumpBot::Release() {
  Platform::Pointer::Release();
  pressed = false;
}

void CircleJumpBot::FrameStep() {
  if (done || Platform::Pointer::Pending() > 0) return;
  auto* manager = Platform::SceneLoader::FindFirst<CircleJumpGameManager>();
  auto* player = Platform::SceneLoader::FindFirst<CircleJumpPlayer>();
  auto* ui = Platform::SceneLoader::FindFirst<CircleUIManager>();
  if (!manager || !player || !ui) return;
  if (manager->IsEnded()) {
    if (pressed) Release();
    done = true;
    return;
  }
  if (pressed != Platform::Input::Held(0)) return;

  if (ui->taptoStart && ui->taptoStart->sceneObject()->activeInHierarchy()) {
    if (ui->taptoStart->HasStarted()) Platform::Pointer::Tap(Platform::UI::ScreenCenterOf(ui->taptoStart.get()));
    return;
  }
  if (!player->completeTutorial) {
    // Hold through the pause at the first danger; the hold is the first jump.
    if (player->isReady && !pressed) Press();
    return;
  }
  if (!win) {
    if (pressed) Release();
    return;
  }
  const bool close = DegreesToPlayer() < kHoldAhead;
  // Once an end has passed, the angle leaps from near 0 to near 180, which ends the hold and
  // readies the next. The IsJump test keeps a new press from starting in mid-jump.
  if (close && !pressed && !player->IsJump()) {
    Press();
  } else if (!close && pressed) {
    Release();
  }
}

}  // namespace Vorn::Autoplay
