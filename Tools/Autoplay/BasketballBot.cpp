/*
 * Throws balls by a small state machine that spreads press, drag and release over separate frames.
 * For a win, AimPoint tries release points up the screen's centre line, follows each flight with
 * HeightAtHoop and keeps the one that falls nearest the hoop's centre; for a loss ShortPoint is
 * used. FrameStep acts only when the pointer queue is empty and the level has seen the last press
 * or release, since a later step would otherwise overtake an earlier one.
 */
#include "Tools/Autoplay/BasketballBot.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "Levels/Basketball/BasketballScene.h"
#include "Levels/Basketball/ZQ_Ball.h"
#include "Levels/Basketball/ZQ_GameManager.h"
#include "Levels/Basketball/ZQ_ThrowBall.h"
#include "Platform/Input/Input.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Input/Screen.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Render/Camera.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Time/Time.h"

namespace Vorn::Autoplay {
namespace {

using Game::Levels::ZQ::Basketball::ZQ_Ball;
using Game::Levels::ZQ::Basketball::ZQ_GameManager;
using Game::Levels::ZQ::Basketball::ZQ_ThrowBall;

// Frames the pointer rests off the ball before it lets go.
constexpr int kDragFrames = 2;

const Platform::Transform* Hoop() {
  Platform::Scene* scene = Platform::SceneLoader::GetSceneByName(Game::Levels::ZQ::Basketball::kBasketballSceneName);
  if (!scene) return nullptr;
  for (const auto& object : scene->Objects()) {
    if (object->CompareTag(ZQ_Ball::kHoopTag) && object->activeInHierarchy()) return object->transform();
  }
  return nullptr;
}

// The height at which a throw released at `screen` crosses the hoop's depth, and whether it is falling
// there; none when it never gets there.
std::optional<std::pair<float, bool>> HeightAtHoop(const Platform::Camera& camera, const ZQ_Ball& ball,
                                                   glm::vec2 screen, const glm::vec3& start, const glm::vec3& hoop) {
  // The throw's direction is this world point taken as a vector from the world origin, not from
  // the ball. A point at the origin has no direction, and the length test keeps it from dividing
  // by zero.
  const glm::vec3 point = camera.ScreenToWorldPoint(glm::vec3(screen, ZQ_ThrowBall::kReleaseDepth));
  const float length = glm::length(point);
  if (length <= 0.00001f) return std::nullopt;
  const glm::vec3 d = point / length;
  // What ZQ_Ball::Shoot applies, as one step of force.
  const float magnitude = std::clamp(std::max(std::abs(d.y), 0.1f) * 10.0f * ball.additionalForce, 10.0f, ball.maxForce);
  const float vertical = std::clamp(std::abs(d.y), ball.minY, ball.maxY);
  const glm::vec3 force = glm::vec3(d.x, 3.0f * vertical, d.z) * magnitude;
  const float mass = ball.myRigidbody ? ball.myRigidbody->mass() : 1.0f;
  const float dt = Platform::Time::fixedDeltaTime();
  const glm::vec3 gravity = Platform::Physics::gravity();

  glm::vec3 position = start;
  glm::vec3 velocity = force / mass * dt;
  for (int step = 0; step < 500; ++step) {
    // Velocity changes before position, and the new velocity moves the ball. Swapping the two
    // would shift the computed height at the hoop.
    velocity += gravity * dt;
    const glm::vec3 next = position + velocity * dt;
    // The product is zero or negative when the hoop's depth lies between the two positions. From z
    // 9.8 to 10.2 with the hoop at 10, t is 0.5 and the height is taken halfway. The second test
    // avoids dividing by zero when z does not change.
    if ((position.z - hoop.z) * (next.z - hoop.z) <= 0 && next.z != position.z) {
      const float t = (hoop.z - position.z) / (next.z - position.z);
      return std::make_pair(position.y + (next.y - position.y) * t, velocity.y < 0);
    }
    position = next;
    if (position.y < hoop.y - 20) break;
  }
  return std::nullopt;
}

}  // namespace

BasketballBot::BasketballBot(bool wantWin) : win(wantWin) {}

glm::vec2 BasketballBot::ShortPoint() {
  return {Platform::Screen::width() * 0.5f, Platform::Screen::height() * 0.52f};
}

std::optional<glm::vec2> BasketballBot::AimPoint(const ZQ_Ball& ball) {
  Platform::Camera* camera = Platform::Camera::main();
  const Platform::Transform* hoop = Hoop();
  if (!camera || !hoop) return std::nullopt;
  const glm::vec3 start = ball.transform()->position();
  const glm::vec3 goal = hoop->position();
  const float x = Platform::Screen::width() * 0.5f;
  std::optional<glm::vec2> best;
  float bestError = std::numeric_limits<float>::infinity();
  // One pixel at a time from the middle to the top: a screen 1920 high gives 960 flights to
  // follow, so this is run once per throw and not on each frame of the drag.
  for (float y = Platform::Screen::height() * 0.5f; y < Platform::Screen::height(); y += 1.0f) {
    const auto crossing = HeightAtHoop(*camera, ball, {x, y}, start, goal);
    // A ball still rising at the hoop's depth would pass it from below, so only falling crossings
    // compete.
    if (!crossing || !crossing->second) continue;
    const float error = std::abs(crossing->first - goal.y);
    if (error < bestError) {
      bestError = error;
      best = glm::vec2(x, y);
    }
  }
  return best;
}

void BasketballBot::FrameStep() {
  if (done || Platform::Pointer::Pending() > 0) return;
  auto* thrower = Platform::SceneLoader::FindFirst<ZQ_ThrowBall>();
  auto* manager = Platform::SceneLoader::FindFirst<ZQ_GameManager>();
  if (!thrower || !manager) return;
  if (manager->IsWin() || manager->IsLost()) {
    if (pressed) {
      Platform::Pointer::Release();
      pressed = false;
    }
    done = true;
    return;
  }
  // A press or release is seen by the level on the frame after it is queued.
  if (pressed != Platform::Input::Held(0)) return;

  switch (stage) {
    case Stage::Idle: {
      ZQ_Ball* ball = thrower->CurrentBall();
      if (!ball || !ball->SendSignal()) return;
      if (!win && shots >= kLoseShots) return;
      Platform::Camera* camera = Platform::Camera::main();
      if (!camera) return;
      if (win) {
        // Aiming comes before the press, so when no point is found the pointer is still up and the
        // next frame can try again.
        const auto aim = AimPoint(*ball);
        if (!aim) return;
        target = *aim;
      } else {
        target = ShortPoint();
      }
      Platform::Pointer::Press(glm::vec2(camera->WorldToScreenPoint(ball->transform()->position())));
      pressed = true;
      stage = Stage::Pressed;
      return;
    }
    case Stage::Pressed:
      Platform::Pointer::MoveTo(target);
      dragFrames = 0;
      stage = Stage::Dragged;
      return;
    case Stage::Dragged:
      // The first call here raises the count to 1 and waits, the second reaches 2 and releases.
      // Frames stopped by the checks above do not count.
      if (++dragFrames < kDragFrames) return;
      Platform::Pointer::Release();
      pressed = false;
      ++shots;
      stage = Stage::Idle;
      return;
  }
}

}  // namespace Vorn::Autoplay
