#include "Tools/Autoplay/DalgonaBot.h"

#include <limits>

#include "Levels/Dalgona/DalgonaLevelCameraPinController.h"
#include "Levels/Dalgona/DalgonaLevelController.h"
#include "Levels/Dalgona/DalgonaLevelUIPinController.h"
#include "Platform/Input/Input.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Scene/SceneLoader.h"

namespace Vorn::Autoplay {
namespace {

using Game::Levels::DalgonaChallange::DalgonaLevelCameraPinController;

// Where the bot presses: the middle of the screen, clear of every UI element.
constexpr glm::vec2 kPressPoint{540, 960};
// How close (local units) the needle must come to a point before the bot heads for the next one.
constexpr float kReached = 0.02f;
// Far past the biscuit's edge, inside the drag's reach.
constexpr glm::vec3 kCorner{0.48f, 0.48f, 0};

}  // namespace

DalgonaBot::DalgonaBot(bool wantWin) : win(wantWin) {}

void DalgonaBot::Press(const glm::vec2& at) {
  Platform::Pointer::Press(at);
  pressed = true;
}

void DalgonaBot::Release() {
  Platform::Pointer::Release();
  pressed = false;
}

void DalgonaBot::FrameStep() {
  if (Platform::Pointer::Pending() > 0) return;
  auto* control = Platform::SceneLoader::FindFirst<DalgonaLevelCameraPinController>();
  if (!control || !control->penTransform || !control->dalgonaLevelController) return;
  // A press or release reaches the level on the frame after it is queued.
  if (pressed != Platform::Input::Held(0)) return;
  if (control->IsEnded()) {
    if (pressed) Release();
    return;
  }

  if (!control->_isStarted) {
    if (!control->_onAnim && !introTapped) {
      Platform::Pointer::Tap(kPressPoint);
      introTapped = true;
    }
    return;
  }

  if (!control->_isPhase2) {
    if (control->_onAnim) {
      if (pressed) Release();
      return;
    }
    const auto& points = control->dalgonaLevelController->currentBiscuitLevel.lineRendPositions;
    const glm::vec3 needle = control->penTransform->localPosition();
    if (!pressed) {
      Press(kPressPoint);
      pressAt = kPressPoint;
      needleAtPress = needle;
      // Start from the outline point nearest the needle.
      float best = std::numeric_limits<float>::max();
      for (size_t i = 0; i < points.size(); ++i) {
        const float d = glm::distance(glm::vec2(points[i]), glm::vec2(needle));
        if (d < best) {
          best = d;
          pathIndex = static_cast<int>(i);
        }
      }
      return;
    }
    glm::vec3 target = kCorner;
    if (win && !points.empty()) {
      if (glm::distance(glm::vec2(points[pathIndex]), glm::vec2(needle)) < kReached) {
        pathIndex = (pathIndex + 1) % static_cast<int>(points.size());
      }
      target = points[pathIndex];
    }
    const glm::vec2 offset = glm::vec2(target - needleAtPress) * control->interDivider;
    Platform::Pointer::MoveTo(pressAt + offset);
    return;
  }

  if (pressed) {
    Release();
    return;
  }
  if (control->_onAnim || !control->dalgonaLevelUIPinController) return;
  // A tap while the pin reports a failing spot breaks the biscuit: wait for the good zone to win,
  // take the bad one to lose.
  if (control->dalgonaLevelUIPinController->cookieCrackStatus != win) {
    Platform::Pointer::Tap(kPressPoint);
    ++cracks;
  }
}

}  // namespace Vorn::Autoplay
