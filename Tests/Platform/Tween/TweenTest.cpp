/*
 * Checks tweens by running the player for a stretch of time and comparing the values they wrote.
 * Most tests start from a fresh object, create a tween through a helper, chain its settings before
 * the first frame and then step. Values in mid-flight are compared loosely because frames needn't
 * land on the exact moment, while end values are compared tightly or exactly. Resetting the player
 * drops running tweens and restores the default ease, which keeps the tests apart.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <stdexcept>
#include <vector>

#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Time/Time.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/Tweens.h"

using namespace Platform;
using namespace Platform::Tweening;

namespace {

void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

class TweenTest : public ::testing::Test {
 protected:
  // The object is created after the reset, so each test gets a new target that no earlier tween
  // refers to.
  void SetUp() override {
    Player::Reset();
    object = SceneLoader::CreateSceneObject("Mover");
    t = object->transform();
  }
  void TearDown() override { Player::Reset(); }

  SceneObject* object = nullptr;
  Transform* t = nullptr;
};

struct EaseCase {
  Ease ease;
  float t;
  float expected;
};

// The expected values come from the formulas. InOutQuad at 0.25, for example, is 2 * 0.25 * 0.25 =
// 0.125, and its mirror at 0.75 is 1 - 0.125 = 0.875.
TEST(EaseTest, KnownPoints) {
  const float pi = 3.14159265f;
  const EaseCase cases[] = {
      {Ease::Linear, 0.3f, 0.3f},
      {Ease::InQuad, 0.5f, 0.25f},
      {Ease::OutQuad, 0.5f, 0.75f},
      {Ease::InOutQuad, 0.25f, 0.125f},
      {Ease::InOutQuad, 0.75f, 0.875f},
      {Ease::InCubic, 0.5f, 0.125f},
      {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f},
      {Ease::InSine, 0.5f, 1 - std::cos(pi / 4)},
      {Ease::OutSine, 0.5f, std::sin(pi / 4)},
      {Ease::InOutSine, 0.5f, 0.5f},
      {Ease::InBack, 0.5f, 0.25f * (2.70158f * 0.5f - 1.70158f)},
      {Ease::OutBounce, 0.2f, 7.5625f * 0.04f},
      {Ease::OutBounce, 0.5f, 7.5625f * (0.5f - 1.5f / 2.75f) * (0.5f - 1.5f / 2.75f) + 0.75f},
      {Ease::InOutBounce, 0.5f, 0.5f},
      {Ease::OutExpo, 0.5f, 1 - std::pow(2.0f, -5.0f)},
      {Ease::InOutElastic, 0.5f, 0.5f},
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(Evaluate(c.ease, c.t), c.expected, 1e-5f) << "ease " << static_cast<int>(c.ease) << " at " << c.t;
  }
  // Every ease starts at 0 and ends at 1; Back overshoots on the way.
  for (int e = static_cast<int>(Ease::Linear); e <= static_cast<int>(Ease::InOutBounce); ++e) {
    EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 0), 0, 1e-5f) << e;
    EXPECT_NEAR(Evaluate(static_cast<Ease>(e), 1), 1, 1e-5f) << e;
  }
  EXPECT_GT(Evaluate(Ease::OutBack, 0.7f), 1.0f);
}

TEST_F(TweenTest, MoveReachesEndAndCompletesOnce) {
  t->SetPosition({1, 0, 0});
  int completed = 0, killed = 0;
  Tween tween = MoveTo(t, {1, 2, 3}, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completed; }).OnKill([&] {
    ++killed;
  });
  EXPECT_TRUE(tween.IsActive());
  Player::RunFor(0.5);
  // Half of the way from (1, 0, 0) to (1, 2, 3) is (1, 1, 1.5), which holds only because the ease
  // is linear.
  ExpectNear(t->position(), {1, 1, 1.5f}, 0.05f);
  Player::RunFor(1.0);
  ExpectNear(t->position(), {1, 2, 3});
  EXPECT_EQ(completed, 1);
  // Completing also ends the tween, so OnKill fires after a normal finish and not just after Kill.
  EXPECT_EQ(killed, 1);
  EXPECT_FALSE(tween.IsActive());
  EXPECT_FALSE(tween.IsPlaying());
  tween.Kill(true);  // a gone tween ignores calls
  EXPECT_EQ(completed, 1);
}

TEST_F(TweenTest, RotateScaleLookAtAndRelativeMoveEndValues) {
  t->SetPosition({2, 0, 0});
  auto* child = SceneLoader::CreateSceneObject("Child", t)->transform();
  RotateTo(t, {0, 90, 0}, 0.5f);
  ScaleTo(child, 2.0f, 0.5f);
  LocalMoveYTo(child, 3.0f, 0.5f);
  Player::RunFor(0.7);
  const glm::quat expected = Transform::Euler({0, 90, 0});
  // A quaternion and its negation are the same rotation, so the dot product may be 1 or -1; hence
  // the absolute value.
  EXPECT_NEAR(std::abs(glm::dot(t->rotation(), expected)), 1.0f, 1e-5f);
  ExpectNear(child->localScale(), glm::vec3(2));
  EXPECT_NEAR(child->localPosition().y, 3.0f, 1e-5f);

  // Relative makes the value an offset: from x = 2 the tween ends at 2 + 1 = 3, not at 1.
  MoveTo(t, {1, 0, 0}, 0.2f).SetRelative();
  TurnToFace(child, {10, 3, 0}, 0.2f);
  Player::RunFor(0.4);
  ExpectNear(t->position(), {3, 0, 0});
  ExpectNear(child->forward(), glm::normalize(glm::vec3(10, 3, 0) - child->position()));
}

TEST_F(TweenTest, FastBeyond360TurnsPastAFullCircle) {
  std::vector<float> angles;
  LocalRotateTo(t, {0, 360, 0}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear).OnUpdate([&] {
    angles.push_back(t->localEulerAngles().y);
  });
  Player::RunFor(1.2);
  ASSERT_GT(angles.size(), 30u);
  // At 360 degrees the object faces the way it began, so only a sample from the middle proves the
  // turn. With a linear ease the middle sample lies near half of 360, which is 180.
  EXPECT_NEAR(angles[angles.size() / 2], 180.0f, 10.0f);  // a Fast turn to 360 would not move at all
}

TEST_F(TweenTest, DelayWaitsAndStartValueIsReadWhenItStarts) {
  Tween tween = LocalMoveXTo(t, 10.0f, 1.0f).SetDelay(0.5f).SetEase(Ease::Linear);
  Player::RunFor(0.4);
  EXPECT_EQ(t->localPosition().x, 0.0f);
  EXPECT_TRUE(tween.IsPlaying());
  t->SetLocalPosition({4, 0, 0});  // moved before the tween starts: it starts from here
  Player::RunFor(0.6);             // 0.5 s into the move
  // 0.4 + 0.6 seconds less the delay of 0.5 leaves 0.5 in the move: 4 + (10 - 4) * 0.5 = 7. A
  // start value read at creation would give 5 instead.
  EXPECT_NEAR(t->localPosition().x, 7.0f, 0.15f);
  Player::RunFor(0.6);
  EXPECT_EQ(t->localPosition().x, 10.0f);
}

TEST_F(TweenTest, LoopTypes) {
  float yoyo = 0, incremental = 0, forever = 0;
  int steps = 0, done = 0;
  // The accessors hold references to the floats above, so those must outlive any stepping of the
  // tweens. The endless one is still active when the test ends, and the next thing done to the
  // player is the reset in TearDown.
  auto get = [](float& v) { return [&v] { return v; }; };
  auto set = [](float& v) { return [&v](const float& x) { v = x; }; };
  Tweens::To<float>(get(yoyo), set(yoyo), 1.0f, 1.0f)
      .SetEase(Ease::Linear)
      .SetLoops(2, LoopType::Yoyo)
      .OnStepComplete([&] { ++steps; })
      .OnComplete([&] { ++done; });
  // Each incremental loop starts where the last one ended, so three loops of +1 go 0, 1, 2, 3.
  Tweens::To<float>(get(incremental), set(incremental), 1.0f, 0.5f).SetLoops(3, LoopType::Incremental);
  Tween endless = Tweens::To<float>(get(forever), set(forever), 1.0f, 0.25f).SetLoops(-1, LoopType::Yoyo);

  Player::RunFor(0.5);
  EXPECT_NEAR(yoyo, 0.5f, 0.03f);
  Player::RunFor(1.0);  // 1.5 s: half-way back
  EXPECT_NEAR(yoyo, 0.5f, 0.03f);
  // A yoyo's way back is a loop of its own: at 1.5 seconds one loop is finished, and the second
  // ends at 0 after 2 seconds.
  EXPECT_EQ(steps, 1);
  Player::RunFor(1.0);
  EXPECT_EQ(yoyo, 0.0f);
  EXPECT_EQ(steps, 2);
  EXPECT_EQ(done, 1);
  EXPECT_EQ(incremental, 3.0f);
  EXPECT_TRUE(endless.IsActive());
  // 2.5 seconds in loops of 0.25 make ten; asking for nine leaves room for frame timing.
  EXPECT_GE(endless.CompletedLoops(), 9);
  EXPECT_GE(forever, 0.0f);
  EXPECT_LE(forever, 1.0f);
}

TEST_F(TweenTest, TimeScaleZeroStopsScaledTweensOnly) {
  float scaled = 0, unscaled = 0;
  Tweens::To<float>([&] { return scaled; }, [&](const float& v) { scaled = v; }, 1.0f, 0.5f);
  // SetUpdate(true) makes this tween ignore the time scale, so it finishes while the other stays
  // at its start value.
  Tweens::To<float>([&] { return unscaled; }, [&](const float& v) { unscaled = v; }, 1.0f, 0.5f).SetUpdate(true);
  Time::SetTimeScale(0);
  Player::RunFor(1.0);
  EXPECT_EQ(scaled, 0.0f);
  EXPECT_EQ(unscaled, 1.0f);
  Time::SetTimeScale(1);
  Player::RunFor(1.0);
  EXPECT_EQ(scaled, 1.0f);
}

TEST_F(TweenTest, KillWithAndWithoutComplete) {
  auto* other = SceneLoader::CreateSceneObject("Other")->transform();
  int completedA = 0, killedA = 0, completedB = 0;
  Tween a = MoveXTo(t, 10.0f, 1.0f).SetEase(Ease::Linear).OnComplete([&] { ++completedA; }).OnKill([&] { ++killedA; });
  Tween b = MoveXTo(other, 10.0f, 1.0f).OnComplete([&] { ++completedB; });
  Player::RunFor(0.5);
  a.Kill();
  EXPECT_FALSE(a.IsActive());
  EXPECT_EQ(completedA, 0);
  EXPECT_EQ(killedA, 1);
  const float stopped = t->position().x;
  EXPECT_GT(stopped, 0.0f);
  EXPECT_LT(stopped, 10.0f);
  Player::RunFor(1.0);
  // Exact equality is meant: a killed tween must not write to its target again.
  EXPECT_EQ(t->position().x, stopped);

  MoveXTo(other, 5.0f, 1.0f);  // a second tween on the same target
  // The result is 1 because b finished during the second just run, leaving only the new tween.
  // Passing true completes it on the spot, so x is 5 without another frame.
  EXPECT_EQ(Tweens::KillTweensOf(other, true), 1);
  EXPECT_EQ(other->position().x, 5.0f);
  EXPECT_FALSE(Tweens::IsTweening(other));
  EXPECT_EQ(completedB, 1);  // b had completed on its own before
  EXPECT_FALSE(b.IsActive());
}

TEST_F(TweenTest, DestroyedTargetKillsTweenSilently) {
  int calls = 0;
  Tween tween = MoveTo(t, {5, 5, 5}, 1.0f)
                    .OnUpdate([&] { ++calls; })
                    .OnComplete([&] { ++calls; })
                    .OnKill([&] { ++calls; });
  Player::RunFor(0.2);
  const int before = calls;
  object->Destroy();
  Player::Step();  // destroyed at the end of this frame
  // The object lives until the end of this frame, so an update may still be counted. The count is
  // taken after it, and from then on no callback may run, not even OnKill.
  const int atDestroy = calls;
  EXPECT_GE(atDestroy, before);
  Player::RunFor(1.5);
  EXPECT_EQ(calls, atDestroy);
  EXPECT_FALSE(tween.IsActive());
  tween.Complete();  // no crash, no callback
  EXPECT_EQ(calls, atDestroy);
  EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, PunchAndShakeEndAtTheStart) {
  t->SetLocalPosition({1, 1, 1});
  t->SetLocalScale(glm::vec3(2));
  float maxOffset = 0, maxScale = 0;
  PunchScale(t, glm::vec3(1), 0.75f, 2, 0.5f).SetEase(Ease::OutElastic).OnUpdate([&] {
    maxScale = std::max(maxScale, glm::length(t->localScale() - glm::vec3(2)));
  });
  ShakePosition(t, 0.5f, 0.5f).OnUpdate([&] {
    maxOffset = std::max(maxOffset, glm::length(t->localPosition() - glm::vec3(1)));
  });
  PunchRotation(t, {0, 0, 20}, 1.0f, 5);
  Player::RunFor(1.2);
  ExpectNear(t->localScale(), glm::vec3(2));
  ExpectNear(t->localPosition(), glm::vec3(1));
  EXPECT_NEAR(std::abs(t->localRotation().w), 1.0f, 1e-5f);
  // Both effects finish where they began, so a tween that did nothing would pass the end checks.
  // The recorded maxima show that something moved in between.
  EXPECT_GT(maxScale, 0.3f);
  EXPECT_GT(maxOffset, 0.05f);
  // A strength of 0.5 on each of three axes gives an offset of at most 0.5 * sqrt(3), about 0.87.
  EXPECT_LE(maxOffset, 0.5f * std::sqrt(3.0f) + 1e-4f);
}

TEST_F(TweenTest, PathPassesThroughItsPoints) {
  std::vector<glm::vec3> seen;
  FollowPath(t, {{1, 0, 0}, {1, 1, 0}}, 1.0f).SetEase(Ease::Linear).OnUpdate([&] { seen.push_back(t->position()); });
  Player::RunFor(0.5);
  // The legs from the origin to (1, 0, 0) and on to (1, 1, 0) are equally long, so half of the
  // time ends at the corner.
  ExpectNear(t->position(), {1, 0, 0}, 0.05f);
  Player::RunFor(0.7);
  ExpectNear(t->position(), {1, 1, 0});

  FollowPath(t, {{2, 2, 0}, {3, 1, 0}, {4, 1, 0}}, 1.0f, PathType::CatmullRom);
  Player::RunFor(1.2);
  ExpectNear(t->position(), {4, 1, 0});
}

TEST_F(TweenTest, CallbacksMayChainTweensAndFailuresAreFenced) {
  Log::Capture log;
  // The callback starts a second tween and then throws. The exception is logged once and the new
  // tween still runs, ending at y = 1 within the 0.6 seconds.
  MoveXTo(t, 1.0f, 0.2f).OnComplete([&] {
    MoveYTo(t, 1.0f, 0.2f);
    throw std::runtime_error("boom");
  });
  Player::RunFor(0.6);
  ExpectNear(t->position(), {1, 1, 0});
  EXPECT_EQ(log.Count(Log::Level::Error, "boom"), 1);
}

TEST_F(TweenTest, DefaultEaseAndResetDropsTweens) {
  float v = 0;
  Tweens::SetDefaultEase(Ease::InQuad);
  Tween tween = Tweens::Float(0, 1, 1.0f, [&](float x) { v = x; });
  Player::RunFor(0.5);
  // InQuad gives 0.5 * 0.5 = 0.25 at half time, where the usual OutQuad would give 0.75, so the
  // changed default was really used.
  EXPECT_NEAR(v, 0.25f, 0.03f);
  Player::Reset();
  EXPECT_FALSE(tween.IsActive());
  EXPECT_EQ(Tweens::DefaultEase(), Ease::OutQuad);
  Tweens::Float(0, 1, 0.1f, [&](float x) { v = x; });
  Player::RunFor(0.2);
  EXPECT_EQ(v, 1.0f);
}

}  // namespace

namespace {

// A fresh process (not a fork of this one) whose player exists before its first tween, as in the
// app; the tween is still running when the process ends.
TEST(TweenExitTest, ATweenRunningWhenTheProcessEndsLetsItExitCleanly) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  // One step into a 10 second tween, std::exit destroys static objects while the tween is alive. A
  // crash during that teardown would change the exit code from 0.
  EXPECT_EXIT(
      {
        Player::Reset();
        Transform* mover = SceneLoader::CreateSceneObject("Mover")->transform();
        MoveTo(mover, {1, 2, 3}, 10.0f);
        Player::Step();
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

}  // namespace
