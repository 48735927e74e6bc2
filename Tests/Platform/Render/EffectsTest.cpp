/*
 * Drives particle effects and a line renderer through simulated frames and checks what they
 * report. The fixture builds a parent effect with a child effect beneath it, and the tests move
 * time only through Player, so results depend on frame counts and not on the wall clock. The line
 * test has no fixture and resets the player itself at both ends.
 */
#include <gtest/gtest.h>

#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Time/Time.h"

using namespace Platform;

namespace {

class EffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Player::Reset();
    // A fixed frame of 0.1 s makes run times countable: RunFor(0.6) is about six frames.
    Player::SetFrameDelta(0.1f);
    auto* object = SceneLoader::CreateSceneObject("Confetti");
    particles = object->AddComponent<ParticleSystem>();
    particles->SetDuration(1.0f);
    particles->SetEmissionRate(20);
    // The child lasts half as long as its parent, so at 0.6 s one has ended while the other still
    // plays.
    child = SceneLoader::CreateSceneObject("Sparks", object->transform())->AddComponent<ParticleSystem>();
    child->SetDuration(0.5f);
    Player::Step();
  }
  void TearDown() override { Player::Reset(); }

  ParticleSystem* particles = nullptr;
  ParticleSystem* child = nullptr;
};

TEST_F(EffectsTest, NonLoopingEffectStopsAfterItsDurationAndPlaysItsChildren) {
  particles->Play();
  EXPECT_TRUE(particles->isPlaying());
  EXPECT_TRUE(child->isPlaying());
  Player::RunFor(0.6);
  EXPECT_FALSE(child->isPlaying());
  EXPECT_TRUE(particles->isPlaying());
  Player::RunFor(0.4);
  EXPECT_TRUE(particles->isStopped());
  EXPECT_EQ(particles->emittedCount(), 20) << "one second at 20 per second";
  EXPECT_EQ(particles->playCount(), 1);

  // False leaves the children out, so the child stays stopped although its parent starts again.
  particles->Play(false);
  EXPECT_TRUE(particles->isPlaying());
  EXPECT_FALSE(child->isPlaying());
}

TEST_F(EffectsTest, LoopingEffectRunsUntilStoppedAndScaledTimeHoldsIt) {
  particles->SetLoop(true);
  particles->Play(false);
  Player::RunFor(3.0);
  EXPECT_TRUE(particles->isPlaying());
  // A looping effect carries its count across rounds: 3 s at 20 per second gives 60, though the
  // duration is 1 s.
  EXPECT_EQ(particles->emittedCount(), 60);

  Time::SetTimeScale(0);
  // Frames still run at scale 0, but effect time stands still, so the count stays at 60.
  Player::RunFor(1.0);
  EXPECT_EQ(particles->emittedCount(), 60);
  Time::SetTimeScale(1);

  particles->Stop(false, ParticleSystemStopBehavior::StopEmittingAndClear);
  EXPECT_FALSE(particles->isPlaying());
  EXPECT_EQ(particles->emittedCount(), 0);
}

TEST_F(EffectsTest, HiddenEffectCannotPlayAndHidingStopsIt) {
  // The child is hidden before its parent plays, so the call that would start both skips it.
  child->sceneObject()->SetActive(false);
  particles->Play();
  EXPECT_FALSE(child->isPlaying());
  particles->sceneObject()->SetActive(false);
  EXPECT_FALSE(particles->isPlaying());
}

TEST(LineRendererTest, PointsCountWidthsAndOutOfRangeWrites) {
  Player::Reset();
  auto* line = SceneLoader::CreateSceneObject("Outline")->AddComponent<LineRenderer>();
  line->SetPositionCount(3);
  line->SetPositions({{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}});
  EXPECT_EQ(line->positionCount(), 3) << "extra points are not taken";
  EXPECT_EQ(line->GetPosition(2), glm::vec3(3, 0, 0));

  line->SetPosition(0, {0, 1, 0});
  EXPECT_EQ(line->GetPosition(0), glm::vec3(0, 1, 0));
  // Growing keeps the points already set and fills the new places with zero.
  line->SetPositionCount(5);
  EXPECT_EQ(line->GetPosition(4), glm::vec3(0));
  EXPECT_EQ(line->GetPosition(1), glm::vec3(2, 0, 0));

  Log::Capture log;
  // With five points the last valid index is 4; a write at 5 logs one error and doesn't grow the
  // line.
  line->SetPosition(5, {9, 9, 9});
  EXPECT_EQ(log.Count(Log::Level::Error, "out of bounds"), 1);
  EXPECT_EQ(line->positionCount(), 5);
  Player::Reset();
}

}  // namespace
