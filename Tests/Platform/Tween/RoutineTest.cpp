/*
 * Checks the life of a Routine, a step function that runs once inside Start and then once per
 * frame until it returns true, throws, is stopped, loses its active owner or the player is reset.
 * The tests count steps, so the call made by Start itself is part of each expected number.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Tween/Routine.h"

using namespace Platform;
using Platform::Tweening::Routine;

namespace {

class RoutineTest : public ::testing::Test {
 protected:
  void SetUp() override { Player::Reset(); }
  void TearDown() override { Player::Reset(); }
};

TEST_F(RoutineTest, RunsAtOnceThenEveryFrameUntilDoneOrOwnerGone) {
  auto* owner = SceneLoader::CreateSceneObject("Owner");
  int steps = 0;
  Routine counting = Routine::Start(owner, [&] { return ++steps == 3; });
  EXPECT_EQ(steps, 1);
  Player::RunFor(0.5);
  EXPECT_EQ(steps, 3);
  EXPECT_FALSE(counting.IsRunning());

  int endless = 0;
  Routine forever = Routine::Start(owner, [&] { return ++endless < 0; });
  Player::Step();
  owner->SetActive(false);
  Player::RunFor(0.2);
  // One step from Start and one from Step; deactivating the owner prevents a third.
  EXPECT_EQ(endless, 2);
  EXPECT_FALSE(forever.IsRunning());
}

TEST_F(RoutineTest, AThrowingStepIsLoggedAndEndsItsRoutine) {
  Log::Capture log;
  auto* owner = SceneLoader::CreateSceneObject("Owner");
  int steps = 0;
  Routine::Start(owner, [&]() -> bool {
    if (++steps == 2) throw std::runtime_error("bad step");
    return false;
  });
  Player::RunFor(0.2);
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(log.Count(Log::Level::Error, "bad step"), 1);
}

TEST_F(RoutineTest, StopAndResetEndRoutines) {
  auto* owner = SceneLoader::CreateSceneObject("Owner");
  int steps = 0;
  Routine r = Routine::Start(owner, [&] { return ++steps < 0; });
  r.Stop();
  Player::Step();
  EXPECT_EQ(steps, 1);
  Routine again = Routine::Start(owner, [&] { return ++steps < 0; });
  Player::Reset();
  EXPECT_FALSE(again.IsRunning());
  Player::Step();
  // The stopped routine contributed one step and the second one its immediate step, so the frame
  // after the reset adds nothing.
  EXPECT_EQ(steps, 2);
}

}  // namespace
