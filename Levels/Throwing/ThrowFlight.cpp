/*
 * Maps the flight parameter t to a speed, a height and the next t, with all state left to the
 * caller.
 */
#include "Levels/Throwing/ThrowFlight.h"

#include "Platform/Time/Time.h"
#include "Runtime/Tool/EasingFunction.h"

namespace Vorn::Game::Levels::Throwing {

using Tool::EasingFunction;

bool ThrowFlight::Place(const FlightShape& shape, float t, float y, float& speed, float& height) {
  if (t <= 1.0f) {
    speed = kRiseSpeed;
    height = y;
    return true;
  }
  if (t < 2.0f) {
    speed = kFallSpeed;
    height = y;
    return true;
  }
  // The speed is left as passed in, so the slide carries on at whatever the caller last held,
  // normally kFallSpeed.
  if (t < shape.restEnd) {
    height = shape.groundY;
    return true;
  }
  return false;
}

float ThrowFlight::Height(const FlightShape& shape, float t) {
  if (t < 1.0f) return EasingFunction::EaseOutSine(shape.startY, shape.topY, t);
  return EasingFunction::EaseOutBounce(shape.topY, shape.groundY, t - 1.0f);
}

float ThrowFlight::Advance(float t, float speed) { return t + Platform::Time::fixedDeltaTime() * speed; }

}  // namespace Vorn::Game::Levels::Throwing
