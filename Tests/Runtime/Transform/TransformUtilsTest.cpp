/*
 * Checks the pose, easing, movement, tween, particle and canvas helpers against a small scene. The
 * shared fixture supplies a host component that the timed routines run on and a child under a
 * moved, turned and scaled parent, so mixing up local and world space changes the numbers. Timed
 * tests start a routine, advance the player past its delay and duration in parts, and look at the
 * state between. The canvas tests build on the same fixture and add a tagged camera.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "Platform/Animation/Animator.h"
#include "Platform/Loop/Player.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Time/Time.h"
#include "Platform/Tween/Tweens.h"
#include "Platform/UI/RectTransform.h"
#include "Runtime/Tool/EasingFunction.h"
#include "Runtime/Utils/FXUtils.h"
#include "Runtime/Utils/SceneObjectUtils.h"
#include "Runtime/Utils/TransformUtils.h"
#include "Runtime/Utils/TweenUtils.h"

using namespace Platform;
using Vorn::Tool::EasingFunction;
using Vorn::Utils::PositionRotationValues;
using Vorn::Utils::SceneObjectUtils;
using Vorn::Utils::TransformUtils;
using Vorn::Utils::TweenUtils;

namespace {

// Compares component by component. An eps of 0 demands exact equality, which the tests use where a
// routine must land on its target and not merely close to it.
void ExpectNear(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// Gives 0 for equal rotations. The absolute value is needed because q and -q are the same
// rotation. The result is 1 - cos(half the angle between them): 90 degrees apart gives about 0.29,
// and a limit of 1e-5 allows about half a degree.
float RotationGap(const glm::quat& a, const glm::quat& b) { return 1 - std::abs(glm::dot(a, b)); }

// Carries no behaviour; it only gives the routines a component to run on, and its object can be
// destroyed to end them.
class Host : public Component {};

class TransformUtilsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Player::Reset();
    host = SceneLoader::CreateSceneObject("Host")->AddComponent<Host>();
    parent = SceneLoader::CreateSceneObject("Parent")->transform();
    parent->SetPosition({1, 2, 3});
    // With this turn and the scale of 2, the child's local and world values differ clearly.
    parent->SetRotation(Transform::Euler({0, 45, 10}));
    parent->SetLocalScale(glm::vec3(2));
    child = SceneLoader::CreateSceneObject("Child", parent)->transform();
    child->SetLocalPosition({0.5f, -1, 2});
    child->SetLocalEulerAngles({10, 200, 30});
  }
  void TearDown() override { Player::Reset(); }

  Host* host = nullptr;
  Transform* parent = nullptr;
  Transform* child = nullptr;
};

TEST_F(TransformUtilsTest, PoseRoundTripsLocalAndWorld) {
  // The flag picks the local pose; without it the world pose is read, as in readBack further down.
  const PositionRotationValues local(*child, true);
  for (float angle : {local.Rotation.x, local.Rotation.y, local.Rotation.z}) {
    EXPECT_GE(angle, 0.0f);
    EXPECT_LT(angle, 360.0f);
  }
  const glm::vec3 worldBefore = child->position();
  const glm::quat rotationBefore = child->rotation();
  // Moves the child away first, so the restore has real work to do.
  child->SetLocalPosition({9, 9, 9});
  child->SetLocalRotation(glm::quat(1, 0, 0, 0));
  local.ReSetTransformValues(child, true);
  ExpectNear(child->position(), worldBefore);
  EXPECT_LT(RotationGap(child->rotation(), rotationBefore), 1e-5f);

  // A world pose put onto a child lands in world space, whatever the parent.
  const PositionRotationValues world({4, 5, 6}, {0, 90, 0});
  world.ReSetTransformValues(child);
  ExpectNear(child->position(), {4, 5, 6});
  EXPECT_LT(RotationGap(child->rotation(), Transform::Euler({0, 90, 0})), 1e-5f);
  const PositionRotationValues readBack(*child);
  ExpectNear(readBack.Position, {4, 5, 6});
  ExpectNear(readBack.Rotation, {0, 90, 0}, 1e-3f);
}

TEST_F(TransformUtilsTest, PoseTextAndBlends) {
  EXPECT_EQ(PositionRotationValues().ToString(), "Position: (0.00, 0.00, 0.00), Rotation: (0.00, 0.00, 0.00)");
  // The float nearest to 1.005 lies slightly below it, so two decimals give 1.00 and not 1.01.
  EXPECT_EQ(PositionRotationValues({1.005f, -2, 3.25f}, {0, 350.5f, 0}).ToString(),
            "Position: (1.00, -2.00, 3.25), Rotation: (0.00, 350.50, 0.00)");
  const PositionRotationValues a({0, 0, 0}, {0, 0, 0}), b({10, 20, 30}, {0, 350, 0});
  // The blend factor is clamped: -1 acts as 0 and 2 acts as 1.
  ExpectNear(PositionRotationValues::Lerp(a, b, -1).Position, a.Position);
  ExpectNear(PositionRotationValues::Lerp(a, b, 2).Position, b.Position);
  ExpectNear(PositionRotationValues::Lerp(a, b, 0.5f).Rotation, {0, 175, 0});  // numbers, not the short way
  const PositionRotationValues m({100, 100, 100}, {0, 0, 0});
  // With three poses, a factor of 0 gives the point halfway between the outer two, (5, 10, 15).
  // The middle pose is set far away at 100 to show that it does not pull on the result there.
  ExpectNear(PositionRotationValues::Lerp(a, m, b, 0).Position, {5, 10, 15});
  ExpectNear(PositionRotationValues::Lerp(a, m, b, -3).Position, a.Position);
}

TEST(EasingFunctionTest, CurvesTheGameReads) {
  const float pi = 3.14159265f;
  // Halfway through, the curve has covered sin(45 degrees) of the change: 2 + 3 * 0.707 = 4.12.
  EXPECT_NEAR(EasingFunction::EaseOutSine(2, 5, 0.5f), 2 + 3 * std::sin(pi / 4), 1e-5f);
  struct Case {
    float value, expected;
  };
  // Bounce from 5 down to 0.5 (change -4.5) in each of its four segments.
  for (const Case& c : {Case{0.2f, 5 - 4.5f * 7.5625f * 0.04f},
                        Case{0.5f, 5 - 4.5f * (7.5625f * std::pow(0.5f - 1.5f / 2.75f, 2.0f) + 0.75f)},
                        Case{0.85f, 5 - 4.5f * (7.5625f * std::pow(0.85f - 2.25f / 2.75f, 2.0f) + 0.9375f)},
                        Case{0.95f, 5 - 4.5f * (7.5625f * std::pow(0.95f - 2.625f / 2.75f, 2.0f) + 0.984375f)},
                        Case{1.0f, 0.5f}}) {
    // For 0.2 the sum is 5 - 4.5 * 0.3025 = 3.64. The other values each fall in a later segment,
    // and 1.0 checks the end.
    EXPECT_NEAR(EasingFunction::EaseOutBounce(5, 0.5f, c.value), c.expected, 1e-4f) << c.value;
  }
  // The factor is clamped to 1; an unclamped line would reach 15.
  EXPECT_EQ(EasingFunction::Linear(0, 10, 1.5f), 10.0f);
  using E = EasingFunction::Ease;
  // The enum's numbers are pinned because the loop below casts plain integers to it, and
  // renumbering would change which curve a stored number selects.
  EXPECT_EQ(static_cast<int>(E::Linear), 21);
  EXPECT_EQ(static_cast<int>(E::EaseInOutElastic), 31);
  // The change is 4, so a shortfall of 2^-10 is about 0.0039, which the 0.005 tolerance just
  // covers.
  for (int e = 0; e <= 31; ++e) {
    const auto f = EasingFunction::GetEasingFunction(static_cast<E>(e));
    // The exponential curves stop 2^-10 short of their ends, as the classic formulas do.
    EXPECT_NEAR(f(3, 7, 0), 3, 0.005f) << e;
    EXPECT_NEAR(f(3, 7, 1), 7, 0.005f) << e;
  }
  EXPECT_EQ(EasingFunction::GetEasingFunction(E::EaseInQuad)(0, 1, 0.5f), 0.25f);
  // The look-up hands back the function itself, so addresses can be compared.
  EXPECT_EQ(EasingFunction::GetEasingFunction(E::EaseOutBounce), &EasingFunction::EaseOutBounce);
}

TEST_F(TransformUtilsTest, MoveToWaitsThenRunsActionsAndLandsExactly) {
  int started = 0, updates = 0, completed = 0;
  // The move lasts 0.5 s after a delay of 0.25 s. The actions are passed in the order start,
  // complete, update, and the last flag selects local space.
  auto routine = TransformUtils::MoveTo(
      host, child, {3, 0, 0}, 0.5f, 0.25f, [&] { ++started; }, [&] { ++completed; }, [&] { ++updates; }, true);
  // Still inside the delay, so neither the start action nor any movement may have happened.
  Player::RunFor(0.2);
  EXPECT_EQ(started, 0);
  ExpectNear(child->localPosition(), {0.5f, -1, 2});
  // 0.5 s in all, which is about halfway through the move.
  Player::RunFor(0.3);
  EXPECT_EQ(started, 1);
  EXPECT_GT(updates, 0);
  // 1.1 s in all, well past the end at 0.75 s.
  Player::RunFor(0.6);
  ExpectNear(child->localPosition(), {3, 0, 0}, 0);
  EXPECT_EQ(completed, 1);
  EXPECT_FALSE(routine.IsRunning());
}

TEST_F(TransformUtilsTest, RoutinesTurnAndStopWithTheirHost) {
  int completed = 0;
  TransformUtils::RotateTo(host, parent, {0, 90, 0}, 0.3f, [&] { ++completed; });
  TransformUtils::ScaleTo(host, child, glm::vec3(3), 0.3f);
  TransformUtils::MoveRotateToEased(host, SceneLoader::CreateSceneObject("Cam")->transform(), {0, 1, 0}, {0, 0, 90},
                                    0.3f, 0, {}, [&] { ++completed; }, {}, false,
                                    EasingFunction::Ease::EaseOutBack);
  Player::RunFor(0.5);
  // Two and not three: ScaleTo was given no completion action.
  EXPECT_EQ(completed, 2);
  EXPECT_LT(RotationGap(parent->rotation(), Transform::Euler({0, 90, 0})), 1e-6f);
  ExpectNear(child->localScale(), glm::vec3(3), 0);

  int late = 0;
  auto routine = TransformUtils::MoveTo(host, parent, {50, 0, 0}, 1.0f, 0, {}, [&] { ++late; });
  Player::RunFor(0.2);
  // Destroyed 0.2 s into a one-second move. The routine must end with its host, leaving the target
  // short of 50 and the completion action uncalled.
  host->sceneObject()->Destroy();
  // Longer than the 0.8 s that were left, so a routine that went on would have finished by now.
  Player::RunFor(1.5);
  EXPECT_FALSE(routine.IsRunning());
  EXPECT_EQ(late, 0);
  EXPECT_LT(parent->position().x, 50.0f);
}

TEST_F(TransformUtilsTest, ObjectShakeJittersThenReturns) {
  const glm::vec3 start = child->position();
  float maxOffset = 0;
  int completed = 0;
  TweenUtils::ObjectShake(host, child, 0, 0.5f, 0.3f, [&] { ++completed; });
  // The frame limit ends the loop even if the completion never comes, so the test fails instead of
  // hanging. The offset is read before each step, which includes the frame where the shake has
  // just begun.
  while (completed == 0 && Time::frameCount() < 100) {
    maxOffset = std::max(maxOffset, glm::length(child->position() - start));
    Player::Step();
  }
  EXPECT_EQ(completed, 1);
  EXPECT_GT(maxOffset, 0.0f);
  // The offset is measured as a length, so the limit of 0.5 holds for the whole displacement and
  // not for each axis by itself.
  EXPECT_LE(maxOffset, 0.5f + 1e-4f);
  ExpectNear(child->position(), start, 1e-5f);
}

TEST_F(TransformUtilsTest, PunchObjectRestartsAndEndsAtRest) {
  child->SetLocalRotation(glm::quat(1, 0, 0, 0));
  child->SetLocalScale(glm::vec3(1));
  TweenUtils::PunchObject(host, child);
  Player::RunFor(0.3);
  // Taken as a copy, because the second punch puts new tweens under the same key and the old
  // handles are still needed to see that they stopped.
  const TweenUtils::AllTweenRoots first = TweenUtils::PunchTweens()[child];
  EXPECT_TRUE(first.scaleTween.IsActive());
  // A second punch stops the first where it is and swings about that pose.
  TweenUtils::PunchObject(host, child);
  EXPECT_FALSE(first.scaleTween.IsActive());
  EXPECT_FALSE(first.rotationTween.IsActive());
  // Read before any further step, so this is the pose the second punch swings about.
  const glm::vec3 scaleAtRepunch = child->localScale();
  const glm::quat turnAtRepunch = child->localRotation();
  // Confirms that the first punch was stopped in mid-swing. If the scale were back at 1, the check
  // at the end could not tell the two rest poses apart.
  EXPECT_GT(glm::length(scaleAtRepunch - glm::vec3(1)), 0.01f);
  // A null target must be ignored without disturbing the punch in progress on the child.
  TweenUtils::PunchObject(host, nullptr);
  Player::RunFor(1.2);
  // The rest pose is the one found at the second punch, not the scale of 1 from before the first.
  ExpectNear(child->localScale(), scaleAtRepunch);
  EXPECT_LT(RotationGap(child->localRotation(), turnAtRepunch), 1e-6f);
  EXPECT_FALSE(TweenUtils::PunchTweens()[child].scaleTween.IsActive());
}

TEST_F(TransformUtilsTest, PunchObjectHoldsTheAnimatorOffUntilTheScalePunchEnds) {
  auto* animator = child->sceneObject()->AddComponent<Animator>();
  TweenUtils::PunchObject(host, child);
  EXPECT_FALSE(animator->enabled());
  Player::RunFor(0.6);
  EXPECT_FALSE(animator->enabled());
  // A punch on top of a running one finds the animator already off and still gives it back.
  TweenUtils::PunchObject(host, child);
  Player::RunFor(0.6);
  // 1.2 s after the first punch but only 0.6 s after the second. The end of the first must not
  // switch the animator back on while the second is running.
  EXPECT_FALSE(animator->enabled());
  Player::RunFor(0.3);
  // 0.9 s after the second punch its scale part is over, and the animator returns.
  EXPECT_TRUE(animator->enabled());
}

TEST_F(TransformUtilsTest, StoredActionsGetTheirArgumentsAndStopSkipsCompletion) {
  float v = 0;
  int own = 0;
  std::string got;
  // The tween's own completion action must still run next to the one stored through TweenUtils,
  // which own counts.
  auto tween = Tweening::Tweens::Float(0, 1, 0.2f, [&](float x) { v = x; }).OnComplete([&] { ++own; });
  TweenUtils::SetCallbackParams(tween, std::string("first"));
  // A later call replaces the stored argument, so both actions below receive "second".
  TweenUtils::SetCallbackParams(tween, std::string("second"));
  TweenUtils::SetStartWithParams(tween, [&](const std::any& a) { got += "start:" + std::any_cast<std::string>(a); },
                                 0.2f, host);
  TweenUtils::SetCompleteWithParams(tween, [&](const std::any& a) { got += " end:" + std::any_cast<std::string>(a); },
                                    0.2f, host);
  Player::RunFor(0.4);
  // One string collects both actions, so it checks their order as well as their arguments.
  EXPECT_EQ(got, "start:second end:second");
  EXPECT_EQ(own, 1);
  EXPECT_EQ(TweenUtils::TweenOnCompletes().count(tween.Id()), 0u);  // forgotten once removed

  got.clear();
  auto stopped = Tweening::Tweens::Float(0, 1, 0.5f, [](float) {});
  TweenUtils::SetCompleteWithParams(stopped, [&](const std::any&) { got = "ran"; }, 0.5f, host);
  // Lets the tween get under way, so the stop hits a running one.
  Player::Step();
  // The host is the same one that was given with the completion action.
  TweenUtils::StopVornTween(stopped, host);
  Player::RunFor(1.0);
  EXPECT_FALSE(stopped.IsActive());
  // The wait was longer than the tween's 0.5 s, so an action that was still pending would have
  // written "ran".
  EXPECT_EQ(got, "");
}

struct Tint : Component {
  float r = 0;
  std::string label;
  // Names the copied fields one by one, so a field added to the struct has to be added here too.
  void CopyFrom(const Tint& other) {
    r = other.r;
    label = other.label;
  }
};
// Adds nothing but a different runtime type, for the mismatch case below.
struct BrightTint : Tint {};

TEST_F(TransformUtilsTest, OpenOneAndComponentCopies) {
  std::vector<SceneObject*> items;
  for (int i = 0; i < 3; ++i) items.push_back(SceneLoader::CreateSceneObject("Item" + std::to_string(i)));
  SceneObjectUtils::OpenOne(items, 1);
  EXPECT_FALSE(items[0]->activeSelf());
  EXPECT_TRUE(items[1]->activeSelf());
  // An index outside the list matches no item, so all of them are closed.
  SceneObjectUtils::OpenOne(items, 7);
  for (auto* o : items) EXPECT_FALSE(o->activeSelf());

  auto* source = items[0]->AddComponent<Tint>();
  source->r = 0.5f;
  source->label = "warm";
  Tint* copy = SceneObjectUtils::AddComponent(items[1], source);
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->r, 0.5f);
  EXPECT_EQ(copy->label, "warm");
  // Held through a Tint pointer, so both arguments have the same static type and only the runtime
  // type can reveal the difference.
  Tint* bright = items[2]->AddComponent<BrightTint>();
  // A BrightTint does not accept a copy from a plain Tint: the result is null and the label below
  // stays empty.
  EXPECT_EQ(SceneObjectUtils::GetCopyOf(bright, static_cast<const Tint*>(source)), nullptr);
  EXPECT_EQ(bright->label, "");
}

TEST_F(TransformUtilsTest, SmallHelpers) {
  // The second vector has no z, so the 3 passes through unchanged.
  ExpectNear(TransformUtils::SumVector2({1, 2, 3}, {10, 20}), {11, 22, 3});
  ExpectNear(TransformUtils::SetToV3({4, 5}), {4, 5, 0});
  // The letters give the order of the result, so z comes first: (3, 1).
  EXPECT_EQ(TransformUtils::zx({1, 2, 3}), glm::vec2(3, 1));
  EXPECT_EQ(TransformUtils::yz({1, 2, 3}), glm::vec2(2, 3));
  // Set in world space, although the child sits under a turned and scaled parent.
  TransformUtils::SetGlobalPosY(child, 7);
  EXPECT_NEAR(child->position().y, 7, 1e-4f);
  TransformUtils::SetLocalPosZ(child, -4);
  EXPECT_EQ(child->localPosition().z, -4);
  // Switches the children only; the parent object itself stays active.
  TransformUtils::SetChildrenStatus(parent, false);
  EXPECT_FALSE(child->sceneObject()->activeSelf());
  EXPECT_TRUE(parent->sceneObject()->activeSelf());
}

}  // namespace

namespace {

TEST_F(TransformUtilsTest, FXUtilsPlayStopAndRestart) {
  auto* a = SceneLoader::CreateSceneObject("SparksA")->AddComponent<ParticleSystem>();
  auto* b = SceneLoader::CreateSceneObject("SparksB")->AddComponent<ParticleSystem>();
  // The null entry in the middle must be skipped without keeping b from being reached.
  std::vector<ParticleSystem*> list{a, nullptr, b};
  Vorn::Utils::FXUtils::PlayMultiple(list);
  EXPECT_TRUE(a->isPlaying());
  EXPECT_TRUE(b->isPlaying());
  Vorn::Utils::FXUtils::StopMultiple(list);
  EXPECT_TRUE(a->isStopped());
  EXPECT_TRUE(b->isStopped());
  Vorn::Utils::FXUtils::RestartParticle(a);
  EXPECT_TRUE(a->isPlaying());
  // One play from PlayMultiple and one from the restart.
  EXPECT_EQ(a->playCount(), 2);
  EXPECT_TRUE(b->isStopped());
}

// Adds a camera builder to the fixture, for tests that go between the scene and the canvas.
class CanvasTest : public TransformUtilsTest {
 protected:
  Camera* MakeMainCamera(const glm::vec3& position, const glm::vec3& euler) {
    SceneObject* object = SceneLoader::CreateSceneObject("Main Camera");
    // The tag is what makes this the camera that MainCamera() is expected to return.
    object->SetTag("MainCamera");
    object->transform()->SetPosition(position);
    object->transform()->SetEulerAngles(euler);
    return object->AddComponent<Camera>();
  }
};

TEST_F(CanvasTest, WorldToCanvasToWorldRoundTrip) {
  Camera::SetScreenSize(1080, 1920);
  auto* element = UI::CreateElement("Marker");
  EXPECT_EQ(TransformUtils::GetRectTransform(element->transform()), element);
  // A plain transform has no rectangle, so the answer is null and not an error.
  EXPECT_EQ(TransformUtils::GetRectTransform(child), nullptr);

  struct Case {
    glm::vec3 cameraPosition, cameraEuler;
  };
  for (const Case& c : {Case{{0, 0, -10}, {0, 0, 0}}, Case{{3, 1, -8}, {5, -10, 0}}}) {
    Camera* camera = MakeMainCamera(c.cameraPosition, c.cameraEuler);
    // A camera destroyed since the last look-up is replaced by the one now tagged main.
    EXPECT_EQ(TransformUtils::MainCamera(), camera);
    // Both points lie at z = 0, since the way back returns only x and y and depth could not be
    // compared.
    for (const glm::vec3 world : {glm::vec3(1.5f, -2, 0), glm::vec3(-0.25f, 0.75f, 0)}) {
      const glm::vec3 canvas = TransformUtils::GetCanvasPositionOfWorldObject(*camera, world);
      // A positive z means the point is in front of the camera.
      EXPECT_GT(canvas.z, 0.0f);
      element->SetScreenPosition(glm::vec2(canvas));
      const glm::vec2 back = TransformUtils::GetWorldPositionOfCanvasElement(element);
      EXPECT_NEAR(back.x, world.x, 1e-3f);
      EXPECT_NEAR(back.y, world.y, 1e-3f);
    }
    // The old camera has to be gone before the next round tags a new one, hence the step after the
    // destroy.
    camera->sceneObject()->Destroy();
    Player::Step();
  }
  // With no camera the canvas point is taken as it stands.
  EXPECT_EQ(TransformUtils::MainCamera(), nullptr);
  element->SetScreenPosition({200, 300});
  const glm::vec2 flat = TransformUtils::GetWorldPositionOfCanvasElement(element);
  // The screen point 200, 300 comes back as the same numbers, with no projection.
  EXPECT_NEAR(flat.x, 200, 1e-3f);
  EXPECT_NEAR(flat.y, 300, 1e-3f);
}

TEST_F(CanvasTest, MoveToRectTranformEndsOnTheTarget) {
  auto* panel = UI::CreateElement("Panel");
  auto* element = UI::CreateElement("Badge", panel);
  element->SetAnchoredPosition({10, 20});
  int started = 0, completed = 0;
  // Starts at the element's own x, so a first update that moved backwards would be noticed.
  float lastX = 10;
  bool steady = true;
  auto routine = TransformUtils::MoveToRectTranform(
      host, element, {100, -50}, 0.3f, 0.1f, [&] { ++started; }, [&] { ++completed; },
      [&] {
        // The target x is larger than the start, so x may never fall between updates. One backward
        // step leaves steady false for the rest of the move.
        steady = steady && element->anchoredPosition().x >= lastX;
        lastX = element->anchoredPosition().x;
      });
  Player::RunFor(0.05);
  EXPECT_EQ(started, 0);
  EXPECT_EQ(element->anchoredPosition(), glm::vec2(10, 20));
  // 0.25 s in all: the 0.1 s delay is over and the 0.3 s move is about half done, so x lies
  // strictly between 10 and 100.
  Player::RunFor(0.2);
  EXPECT_EQ(started, 1);
  EXPECT_GT(element->anchoredPosition().x, 10.0f);
  EXPECT_LT(element->anchoredPosition().x, 100.0f);
  Player::RunFor(0.4);
  // Compared exactly, so the last frame must set the target itself and not a blend close to it.
  EXPECT_EQ(element->anchoredPosition(), glm::vec2(100, -50));
  EXPECT_EQ(completed, 1);
  EXPECT_TRUE(steady);
  EXPECT_FALSE(routine.IsRunning());
}

}  // namespace
