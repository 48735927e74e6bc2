/*
 * Computes the swipe that stops a marble between the enemy marble and the wall, by running the
 * level's own flight maths backwards. LastPlacedT turns the wanted distance into a power, and
 * SwipeFor turns the counted length for that power into pixels. FrameStep measures the target
 * afresh for every throw; a losing throw skips all this and swipes down.
 */
#include "Tools/Autoplay/MarbleWallBot.h"

#include "Levels/MarbleWall/WallMarbleGameManager.h"
#include "Levels/MarbleWall/WallMarbleInputManager.h"
#include "Levels/MarbleWall/WallMarbleThrow.h"
#include "Levels/Throwing/SwipePower.h"
#include "Levels/Throwing/ThrowFlight.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Scene/SceneLoader.h"

namespace Vorn::Autoplay {
namespace {

using Game::Levels::MarbleWall::WallMarbleGameManager;
using Game::Levels::MarbleWall::WallMarbleInputManager;
using Game::Levels::MarbleWall::WallMarbleThrow;
using Game::Levels::Throwing::SwipePower;
using Game::Levels::Throwing::ThrowFlight;

constexpr float kPressX = 540;
constexpr float kPressY = 300;
constexpr float kDownSwipe = 200;

// The t of the flight's last placing step: a marble stands at z = that t x power.
float LastPlacedT(const WallMarbleThrow& marble) {
  const auto shape = marble.Shape();
  float t = 0;
  float speed = 0;
  float height = 0;
  float last = 0;
  // Replays the flight without moving a marble. `last` changes only on steps that place the
  // marble, so it can stay behind `t` at the end.
  while (!ThrowFlight::Done(shape, t)) {
    if (ThrowFlight::Place(shape, t, 0, speed, height)) last = t;
    t = ThrowFlight::Advance(t, speed);
  }
  return last;
}

// The swipe (pixels) whose counted length is `counted`.
float SwipeFor(float counted) {
  if (counted <= SwipePower::kSoftLimit) return counted;
  // Undoes the reduced counting past the limit. With a limit of 400 and a share of 0.5, a counted
  // 450 would need a swipe of 500.
  return SwipePower::kSoftLimit + (counted - SwipePower::kSoftLimit) / SwipePower::kExcessShare;
}

}  // namespace

MarbleWallBot::MarbleWallBot(bool wantWin) : win(wantWin) {}

void MarbleWallBot::FrameStep() {
  if (Platform::Pointer::Pending() > 0) return;
  auto* input = Platform::SceneLoader::FindFirst<WallMarbleInputManager>();
  auto* manager = Platform::SceneLoader::FindFirst<WallMarbleGameManager>();
  if (!input || !manager || !input->CanThrow()) return;
  float swipe = -kDownSwipe;
  if (win) {
    const WallMarbleThrow* enemy = manager->enemyMarble.get();
    const WallMarbleThrow* mine = manager->marbles.empty() ? nullptr : manager->marbles.front().get();
    if (!enemy || !mine) return;
    const float wallLine = mine->maxZ - WallMarbleThrow::kWallMargin;
    // Halfway between enemy and wall line: an enemy at 8 and a line at 10 give 9.
    const float target = (enemy->transform()->position().z + wallLine) / 2;
    const float power = target / LastPlacedT(*mine);
    swipe = SwipeFor(power / input->throwMult);
  }
  Platform::Pointer::Press({kPressX, kPressY});
  Platform::Pointer::MoveTo({kPressX, kPressY + swipe});
  Platform::Pointer::Release();
  ++swipes;
}

}  // namespace Vorn::Autoplay
