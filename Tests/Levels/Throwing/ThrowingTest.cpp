// The throwing levels' shared swipe-to-power rule and scripted flight.
#include <gtest/gtest.h>

#include "Levels/Throwing/SwipeInput.h"
#include "Levels/Throwing/SwipePower.h"
#include "Levels/Throwing/ThrowFlight.h"
#include "Platform/Input/Pointer.h"
#include "Platform/Loop/Player.h"
#include "Platform/Time/Time.h"

using namespace Vorn::Game::Levels::Throwing;

namespace {

TEST(SwipePowerTest, SwipesGiveTheirPowerWithinTheLevelsRange) {
  struct Case {
    float swipe;
    float max;
    float counted;
    float power;
  };
  const Case cases[] = {
      {600, 10.1f, 440, 8.8f},    // past 400 px a fifth of the excess counts
      {400, 10.1f, 400, 8.0f},    // the soft limit itself counts in full
      {100, 10.1f, 100, 3.0f},    // short: the lower clamp
      {-250, 10.1f, -250, 3.0f},  // downward: the lower clamp
      {1500, 10.1f, 620, 10.1f},  // long: the marble levels' upper clamp
      {1500, 9.5f, 620, 9.5f},    // rock bowling's upper clamp
  };
  for (const Case& c : cases) {
    EXPECT_FLOAT_EQ(SwipePower::Counted(c.swipe), c.counted) << c.swipe;
    EXPECT_NEAR(SwipePower::Power(c.swipe, 0.02f, 3, c.max), c.power, 1e-5f) << c.swipe;
  }
  EXPECT_FLOAT_EQ(SwipePower::ReducedExcess(600), 40);
  EXPECT_FLOAT_EQ(SwipePower::ReducedExcess(300), 0);
  EXPECT_FLOAT_EQ(SwipePower::Side(150, 0.02f), 3);
  EXPECT_FLOAT_EQ(SwipePower::Side(-900, 0.02f), -6);
  EXPECT_FLOAT_EQ(SwipePower::Side(400, 0.02f), 6);
}

TEST(ThrowFlightTest, TheHeightRisesThenBouncesToTheGround) {
  FlightShape shape;
  shape.groundY = 0.16f;
  EXPECT_FLOAT_EQ(ThrowFlight::Height(shape, 0), 2);
  EXPECT_NEAR(ThrowFlight::Height(shape, 0.5f), 2 + 3 * 0.70710678f, 1e-5f);
  EXPECT_FLOAT_EQ(ThrowFlight::Height(shape, 1), 5);
  EXPECT_NEAR(ThrowFlight::Height(shape, 1 + 1 / 2.75f), 0.16f, 1e-4f);  // first touch of the ground
  EXPECT_NEAR(ThrowFlight::Height(shape, 2), 0.16f, 1e-4f);
  EXPECT_GT(ThrowFlight::Height(shape, 1 + 1.5f / 2.75f), 0.16f + 1.0f);  // the first bounce's top
}

TEST(ThrowFlightTest, EachPhaseSetsItsSpeedAndHeight) {
  FlightShape shape;
  shape.groundY = 0.155f;
  shape.restEnd = 2.2f;
  shape.limit = 2.3f;
  struct Case {
    float t;
    bool placed;
    float speed;
    float height;  // with y = 1.5 from the previous step
  };
  const Case cases[] = {
      {0.0f, true, 3, 1.5f}, {1.0f, true, 3, 1.5f}, {1.5f, true, 2, 1.5f},
      {2.0f, true, 2, 0.155f}, {2.19f, true, 2, 0.155f}, {2.2f, false, 2, -1},
  };
  for (const Case& c : cases) {
    float speed = 2;  // the fall's speed carries into the slide and past it
    float height = -1;
    EXPECT_EQ(ThrowFlight::Place(shape, c.t, 1.5f, speed, height), c.placed) << c.t;
    EXPECT_FLOAT_EQ(speed, c.speed) << c.t;
    EXPECT_FLOAT_EQ(height, c.height) << c.t;
  }
  EXPECT_FALSE(ThrowFlight::Done(shape, 2.29f));
  EXPECT_TRUE(ThrowFlight::Done(shape, 2.3f));
  EXPECT_FLOAT_EQ(ThrowFlight::X(shape, 2.68f, -1, 2), 2.68f - 0.8f);
}

TEST(ThrowFlightTest, AFlightLastsAThirdOfASecondUpAndHalfASecondDown) {
  Platform::Player::Reset();
  const float step = Platform::Time::fixedDeltaTime();
  FlightShape shape;
  float t = 0;
  float speed = 0;
  float height = 0;
  int rise = 0;
  int fall = 0;
  while (!ThrowFlight::Done(shape, t)) {
    ThrowFlight::Place(shape, t, 0, speed, height);
    (t <= 1 ? rise : fall) += t < 2 ? 1 : 0;
    t = ThrowFlight::Advance(t, speed);
  }
  EXPECT_NEAR(rise * step, 1.0f / 3.0f, step);
  EXPECT_NEAR(fall * step, 0.5f, step);
}

// The swipe as the three throwing input managers read it, frame by frame, from the pointer.
TEST(SwipeInputTest, OnlyASwipePressedWhileThrowingIsAllowedEndsInAThrow) {
  Platform::Player::Reset();
  SwipeInput swipe;
  int releases = 0;
  const auto step = [&] {
    Platform::Player::Step();
    releases += swipe.Released();
  };
  // Pressed before throwing was allowed: the release is not a swipe.
  Platform::Pointer::Press({500, 300});
  step();
  swipe.SetCanThrow(true);
  Platform::Pointer::Release();
  step();
  EXPECT_EQ(releases, 0);
  // A whole swipe while allowed: its two ends.
  Platform::Pointer::Press({500, 300});
  step();
  Platform::Pointer::MoveTo({520, 900});
  step();
  Platform::Pointer::Release();
  step();
  EXPECT_EQ(releases, 1);
  EXPECT_EQ(swipe.PressPoint(), glm::vec2(500, 300));
  EXPECT_EQ(swipe.ReleasePoint(), glm::vec2(520, 900));
  // Stopped in the middle of a swipe and allowed again: the old press is forgotten.
  Platform::Pointer::Press({500, 300});
  step();
  swipe.SetCanThrow(false);
  step();
  swipe.SetCanThrow(true);
  Platform::Pointer::Release();
  step();
  EXPECT_EQ(releases, 1);
  // Not allowed at all: nothing.
  swipe.SetCanThrow(false);
  Platform::Pointer::Tap({500, 300});
  step();
  step();
  EXPECT_EQ(releases, 1);
  Platform::Player::Reset();
}

}  // namespace
