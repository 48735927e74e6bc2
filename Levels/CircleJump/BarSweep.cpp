/*
 * Derives the bar's angle afresh from the animator's progress at each late step, so no rounding
 * error builds up over time.
 */
#include "Levels/CircleJump/BarSweep.h"

#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "Platform/Scene/Transform.h"

namespace Vorn::Game::Levels::ZQ::CircleJump {

void BarSweep::LateFrameStep() {
  if (!animator) return;
  const float turns = animator->CurrentStateNow(0).normalizedTime;
  // Whole loops are dropped: 2.25 turns leave 0.25, which is 90 degrees.
  angle = static_cast<float>(std::fmod(turns, 1.0f)) * 360.0f;
  // fmod keeps the sign, so -0.25 turns give -90, lifted here to 270.
  if (angle < 0) angle += 360.0f;
  transform()->SetRotation(glm::angleAxis(glm::radians(angle), glm::vec3(0, 1, 0)));
}

}  // namespace Vorn::Game::Levels::ZQ::CircleJump
