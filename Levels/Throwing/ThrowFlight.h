#pragma once
// The throwing levels' scripted flight, sampled once a physics step with the flight parameter t:
// a rise for t 0..1 (ease-out sine from startY to topY, speed 3), a fall with bounces for t 1..2
// (ease-out bounce from topY to the ground, speed 2), then a slide on the ground until `restEnd`; the
// flight stands once t reaches `limit`. Each thrown object keeps its own t, speed and height and
// asks this for the step's values.

#include <glm/glm.hpp>

namespace Vorn::Game::Levels::Throwing {

struct FlightShape {
  float startY = 2.0f;
  float topY = 5.0f;
  float groundY = 0.16f;
  float restEnd = 2.4f;  // the ground slide lasts for 2 <= t < restEnd
  float limit = 2.5f;    // the flight stands once t reaches this
  float sideConstMult = 0.4f;
};

class ThrowFlight {
 public:
  static constexpr float kRiseSpeed = 3.0f;
  static constexpr float kFallSpeed = 2.0f;

  /// True once t has reached the shape's limit.
  static bool Done(const FlightShape& shape, float t) { return t >= shape.limit; }
  /// Sets `speed` for t and tells whether this step places the object; `height` is then the height
  /// it takes: `y` (the previous step's curve value) in the air, the ground height on the slide.
  static bool Place(const FlightShape& shape, float t, float y, float& speed, float& height);
  /// The height curve at t (rise, then bounce down to the ground).
  static float Height(const FlightShape& shape, float t);
  /// The sideways position at t.
  static float X(const FlightShape& shape, float throwX, float side, float t) {
    return throwX + shape.sideConstMult * t * side;
  }
  /// t after one physics step at `speed`.
  static float Advance(float t, float speed);
};

}  // namespace Vorn::Game::Levels::Throwing
