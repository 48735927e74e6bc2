/*
 * Throws by queuing a press, a move and a release in one frame, then stays idle until the pointer
 * has used them all and the input manager accepts another throw. For a win the swipe is worked
 * backwards from the standing target's position; otherwise it is a fixed swipe straight down.
 */
#include "Tools/Autoplay/RockBowlingBot.h"

#include <glm/glm.hpp>

#include "Levels/RockBowling/RockBowlingInputManager.h"
#include "Levels/RockBowling/RockBowlingScene.h"
#include "Levels/RockBowling/RockBowlingTarget.h"
#include "Levels/RockBowling/RockBowlingThrow.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/SceneLoader.h"

namespace Vorn::Autoplay {
namespace {

using Game::Levels::RockBowling::RockBowlingInputManager;
using Game::Levels::RockBowling::RockBowlingTarget;
using Game::Levels::RockBowling::RockBowlingThrow;

constexpr float kPressX = 540;
constexpr float kPressY = 600;
constexpr float kDownSwipe = 200;
constexpr float kMult = 0.02f;
// Aim to be in the middle of the ground slide (2 <= t < 2.4) at the target.
constexpr float kSlideMiddle = (2.0f + RockBowlingThrow::kRestEnd) / 2.0f;

// The first target still standing, if any.
const RockBowlingTarget* NextTarget() {
  Platform::Scene* scene = Platform::SceneLoader::GetSceneByName(Game::Levels::RockBowling::kRockBowlingSceneName);
  if (!scene) return nullptr;
  for (const auto& object : scene->Objects()) {
    const auto* target = object->Get<RockBowlingTarget>();
    if (target && !target->IsHitted) return target;
  }
  return nullptr;
}

}  // namespace

RockBowlingBot::RockBowlingBot(bool wantWin) : win(wantWin) {}

void RockBowlingBot::FrameStep() {
  if (Platform::Pointer::Pending() > 0) return;
  auto* input = Platform::SceneLoader::FindFirst<RockBowlingInputManager>();
  if (!input || !input->CanThrow()) return;
  glm::vec2 swipe{0, -kDownSwipe};
  if (win) {
    const RockBowlingTarget* target = NextTarget();
    if (!target) return;
    const glm::vec3 at = target->transform()->position();
    // Distance is power times slide time, so dividing z by the time gives the power. With
    // kSlideMiddle at 2.2, a target at z 22 needs power 10, a swipe of 10 / 0.02 = 500 pixels up.
    const float power = at.z / kSlideMiddle;
    // Solves side * sideConstMult / power = x / z, so the ray's slope meets the target.
    const float side = at.x * power / (RockBowlingThrow::Shape().sideConstMult * at.z);
    swipe = {side / kMult, power / kMult};
  }
  Platform::Pointer::Press({kPressX, kPressY});
  Platform::Pointer::MoveTo({kPressX + swipe.x, kPressY + swipe.y});
  Platform::Pointer::Release();
  ++swipes;
}

}  // namespace Vorn::Autoplay
