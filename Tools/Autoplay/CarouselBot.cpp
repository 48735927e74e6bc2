/*
 * Steers the runner by holding a floating joystick and moving the pointer towards the place Goal
 * picks. Goal first sends it to free people of its colour until the wanted number is collected,
 * then to an open car. FrameStep taps to start, waits for the runner and the stick, presses the
 * stick's base and from the next free frame on moves the pointer; with no goal, or at the end, it
 * lets go.
 */
#include "Tools/Autoplay/CarouselBot.h"

#include <limits>

#include "Levels/Carousel/CarouselCameraController.h"
#include "Levels/Carousel/CarouselExCharController.h"
#include "Levels/Carousel/CarouselLevelController.h"
#include "Levels/Carousel/CarouselPlayerController.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/SceneLoader.h"

namespace Vorn::Autoplay {
namespace {

using Game::Levels::Carousel::CarouselCameraController;
using Game::Levels::Carousel::CarouselExCharController;
using Game::Levels::Carousel::CarouselLevelController;
using Game::Levels::Carousel::CarouselPlayerController;

constexpr glm::vec2 kStartTap{540.0f, 1000.0f};
constexpr glm::vec2 kStickBase{540.0f, 600.0f};
constexpr float kClearance = 1.6f;  // how far a path to a car keeps from a spare person of the colour

glm::vec2 Flat(const glm::vec3& v) { return {v.x, v.z}; }

// Distance from `p` to the segment from `a` to `b`.
float DistanceToSegment(glm::vec2 p, glm::vec2 a, glm::vec2 b) {
  // From (0,0) to (10,0), the point (4,3) gives t 0.4 and distance 3, while (13,4) is clamped to t
  // 1 and measured to the end, distance 5. A segment of no length gives t 0, so nothing is divided
  // by zero.
  const glm::vec2 ab = b - a;
  const float len2 = glm::dot(ab, ab);
  const float t = len2 > 0.0f ? glm::clamp(glm::dot(p - a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  return glm::length(p - (a + ab * t));
}

}  // namespace

CarouselBot::CarouselBot(bool winPlay) : win(winPlay) {}

bool CarouselBot::Goal(glm::vec2& goal) const {
  const CarouselLevelController* level = CarouselLevelController::Instance();
  const CarouselPlayerController* player = level ? level->playerController.get() : nullptr;
  if (!player) return false;
  const glm::vec2 from = Flat(player->transform()->position());
  // With a target of 5, the winning bot collects 5 and the losing bot 6.
  const int wanted = level->selectedCharGetAmount + (win ? 0 : 1);

  std::vector<glm::vec2> spares;
  for (const auto& ref : level->exCharControllers) {
    const CarouselExCharController* person = ref.get();
    if (person && !person->GetIsLeaderGroup() && !person->IsOnGroup() && person->textureID == player->GetPlayerID()) {
      spares.push_back(Flat(person->transform()->position()));
    }
  }
  // When no free person of the colour is left, the runner goes on to the cars even if it has fewer
  // than wanted.
  if (player->CollectedCount() < wanted && !spares.empty()) {
    float best = std::numeric_limits<float>::max();
    for (glm::vec2 p : spares) {
      if (glm::distance(from, p) < best) {
        best = glm::distance(from, p);
        goal = p;
      }
    }
    return true;
  }

  // The nearest car left whose way keeps clear of the free people of the colour (or just the nearest).
  const Platform::SceneObject* exits = level->exitPointsHolder.get();
  if (!exits || !exits->activeInHierarchy()) return false;
  float bestClear = std::numeric_limits<float>::max();
  float bestAny = std::numeric_limits<float>::max();
  glm::vec2 clearGoal{0.0f};
  glm::vec2 anyGoal{0.0f};
  for (const Platform::Transform* exit : exits->transform()->Children()) {
    // An exit counts only while its first child is there and active.
    if (exit->childCount() == 0 || !exit->GetChild(0)->sceneObject()->activeSelf()) continue;
    const glm::vec2 car = Flat(exit->position());
    const float d = glm::distance(from, car);
    bool clear = true;
    // One free person within kClearance of the straight way is enough to rule a car out, since
    // passing close could add someone beyond the wanted number.
    for (glm::vec2 p : spares) clear = clear && DistanceToSegment(p, from, car) > kClearance;
    if (d < bestAny) {
      bestAny = d;
      anyGoal = car;
    }
    if (clear && d < bestClear) {
      bestClear = d;
      clearGoal = car;
    }
  }
  if (bestAny == std::numeric_limits<float>::max()) return false;
  goal = bestClear < std::numeric_limits<float>::max() ? clearGoal : anyGoal;
  return true;
}

void CarouselBot::FrameStep() {
  if (Platform::Pointer::Pending() > 0) return;
  const CarouselLevelController* level = CarouselLevelController::Instance();
  if (!level || level->IsEnded()) {
    if (holding) Platform::Pointer::Release();
    holding = false;
    return;
  }
  if (!tapped) {
    const CarouselCameraController* camera = level->cameraController.get();
    if (camera && !camera->IsStarted()) {
      Platform::Pointer::Tap(kStartTap);
      tapped = true;
    }
    return;
  }
  const CarouselPlayerController* player = level->playerController.get();
  const Platform::SceneObject* stick = level->joyStickObj.get();
  if (!player || !player->IsStarted() || !stick || !stick->activeInHierarchy()) return;

  glm::vec2 goal{0.0f};
  if (!Goal(goal)) {
    // Nowhere to go: stand still and let the clock decide.
    if (holding) Platform::Pointer::Release();
    holding = false;
    return;
  }
  // Press and first move fall on different frames, so the press sets the stick's base before the
  // pointer is pulled away from it.
  if (!holding) {
    Platform::Pointer::Press(kStickBase);
    holding = true;
    return;
  }
  glm::vec2 way = goal - Flat(player->transform()->position());
  // Normalizing a zero vector gives no valid direction, so on top of the goal the tiny offset is
  // kept and the stick rests near its centre.
  if (glm::length(way) > 1e-3f) way = glm::normalize(way);
  // Screen right is world +x and screen up world +z; a full deflection runs at full speed.
  Platform::Pointer::MoveTo(kStickBase + way * 200.0f);
}

}  // namespace Vorn::Autoplay
