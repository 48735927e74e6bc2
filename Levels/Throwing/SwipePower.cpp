/*
 * Pure arithmetic that turns a swipe's pixel lengths into clamped throw values, with no state kept
 * between calls.
 */
#include "Levels/Throwing/SwipePower.h"

#include <algorithm>

namespace Vorn::Game::Levels::Throwing {

float SwipePower::ReducedExcess(float raw) { return raw > kSoftLimit ? (raw - kSoftLimit) * kExcessShare : 0.0f; }

// A raw of 500 counts as 400 + 100 * 0.2 = 420.
float SwipePower::Counted(float raw) { return raw > kSoftLimit ? kSoftLimit + ReducedExcess(raw) : raw; }

float SwipePower::Power(float raw, float mult, float min, float max) {
  return std::clamp(mult * Counted(raw), min, max);
}

float SwipePower::Side(float rawX, float mult) { return std::clamp(mult * rawX, -kSideLimit, kSideLimit); }

}  // namespace Vorn::Game::Levels::Throwing
