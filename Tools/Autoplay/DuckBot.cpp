#include "Tools/Autoplay/DuckBot.h"

#include "Levels/Duck/DuckBallController.h"
#include "Levels/Duck/DuckCannonCotroller.h"
#include "Levels/Duck/DuckClownController.h"
#include "Platform/Input/Input.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Scene/SceneLoader.h"

namespace Vorn::Autoplay {
namespace {

using Game::Levels::Duck::DuckBallController;
using Game::Levels::Duck::DuckCannonCotroller;
using Game::Levels::Duck::DuckClownController;

// The aim trails a moving pointer by about one follow time constant.
constexpr float kAimLag = 0.04f;
// How close (pixels) the aim must be to the lead point before a shot.
constexpr float kSettled = 10.0f;
// Keep lead points this far inside the aim's reach.
constexpr float kMargin = 20.0f;

glm::vec2 AimPoint(const DuckCannonCotroller& cannon) {
  return glm::vec2(cannon.dragObjectTransform->position());
}

}  // namespace

DuckBot::DuckBot(bool wantWin) : win(wantWin) {}

void DuckBot::Press(const glm::vec2& at) {
  Platform::Pointer::Press(at);
  pressed = true;
}

void DuckBot::Release() {
  Platform::Pointer::Release();
  pressed = false;
}

void DuckBot::FrameStep() {
  if (done || Platform::Pointer::Pending() > 0) return;
  auto* cannon = Platform::SceneLoader::FindFirst<DuckCannonCotroller>();
  auto* clowns = Platform::SceneLoader::FindFirst<DuckClownController>();
  if (!cannon || !clowns || !cannon->GetDragMovement() || !cannon->dragObjectTransform || !cannon->mainCam) return;
  if (clowns->IsLevelCompleted()) {
    if (pressed) Release();
    done = true;
    return;
  }
  // A press or release is seen by the level on the frame after it is queued; wait for the button
  // to match before the next decision.
  if (pressed != Platform::Input::Held(0)) return;
  if (win) {
    UpdateWin(*cannon, *clowns);
  } else {
    UpdateLose(*cannon);
  }
}

std::optional<glm::vec2> DuckBot::LeadPoint(DuckCannonCotroller& cannon, DuckClownController& clowns, int index,
                                            float lead) const {
  const auto& clown = clowns.clowns[static_cast<size_t>(index)];
  if (!clown.isActive || !clown.clownParent) return std::nullopt;
  const float speed = (clown.endPositon.x - clown.startPositon.x) / DuckClownController::kSlideTime;
  glm::vec3 ahead = clown.clownParent->position() + glm::vec3(speed * lead, 0, 0);
  const glm::vec3 screen = cannon.mainCam->WorldToScreenPoint(ahead);
  if (screen.z <= 0) return std::nullopt;
  const glm::vec2 point(screen);
  if (point.x < cannon.xRange[0] + kMargin || point.x > cannon.xRange[1] - kMargin) return std::nullopt;
  if (point.y < cannon.yRange[0] + kMargin || point.y > cannon.yRange[1] - kMargin) return std::nullopt;
  // Still ahead of the clown's end, so it is there when the ball arrives.
  const float left = (clown.endPositon.x - clown.clownParent->localPosition().x) / speed;
  if (left < lead + 0.1f) return std::nullopt;
  return point;
}

void DuckBot::UpdateWin(DuckCannonCotroller& cannon, DuckClownController& clowns) {
  if (!pressed) {
    Press(AimPoint(cannon));
    return;
  }
  const float flight = DuckBallController::kFlightTime;
  if (target < 0 || !LeadPoint(cannon, clowns, target, flight + kAimLag)) {
    target = -1;
    for (int i = 0; i < static_cast<int>(clowns.clowns.size()); ++i) {
      if (LeadPoint(cannon, clowns, i, flight + 0.3f)) {
        target = i;
        break;
      }
    }
  }
  if (target < 0) return;
  const std::optional<glm::vec2> follow = LeadPoint(cannon, clowns, target, flight + kAimLag);
  const std::optional<glm::vec2> shot = LeadPoint(cannon, clowns, target, flight);
  if (!follow || !shot) return;
  // The pointer pressed at the aim's own position, so pointer and aim target coincide.
  Platform::Pointer::MoveTo(*follow);
  if (!cannon.IsCoolingDown() && glm::distance(AimPoint(cannon), *shot) < kSettled) {
    Release();
    ++shots;
    target = -1;
  }
}

void DuckBot::UpdateLose(DuckCannonCotroller& cannon) {
  // One shot well above the stall starts the clock; then the bot waits for it to run out.
  const glm::vec2 high(AimPoint(cannon).x, cannon.yRange[1]);
  if (shots > 0) return;
  if (!pressed) {
    Press(AimPoint(cannon));
    return;
  }
  Platform::Pointer::MoveTo(high + (glm::vec2(0, 200)));
  if (AimPoint(cannon).y > cannon.yRange[1] - 5.0f) {
    Release();
    ++shots;
  }
}

}  // namespace Vorn::Autoplay
