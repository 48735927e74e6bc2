/*
 * Checks the animator's cross fades, conditions, triggers, events and speed against a small
 * two-layer controller built in code. Most tests move time with explicit Advance calls, so the
 * expected normalized times follow from state lengths by plain arithmetic; the frame loop test
 * lets Player do it instead. Normalized time is seconds played divided by the state's length. The
 * fixture builds a new object and controller for each of its tests, between two resets of the
 * global Player. The look-at test at the end has no animator and does its own resets.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "Platform/Animation/AnimationEventReceiver.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Animation/LookAtConstraint.h"
#include "Platform/Loop/Player.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Time/Time.h"

using namespace Platform;

namespace {

using Mode = AnimatorCondition::Mode;

// Lengths are chosen to tell seconds from fractions: Idle lasts 2 s, so its 0.1 transition to Run
// takes 0.2 s. The transitions to Dead and Dance hang on the any-state list, so they can be taken
// from Run or Dead without an entry in those states. State names are unique across both layers,
// which lets a test name a state without its layer.
std::shared_ptr<AnimatorController> RunnerController() {
  auto c = std::make_shared<AnimatorController>();
  AnimatorParameter win("Win", AnimatorParameterType::Int);
  // A default other than 0 lets a test tell the declared default from a plain zero.
  win.defaultInt = -1;
  c->parameters = {{"Move", AnimatorParameterType::Float}, {"Death", AnimatorParameterType::Trigger}, win};
  AnimatorLayer base;
  base.name = "base";
  base.defaultState = "Idle";
  AnimatorState idle{"Idle", 2.0f, true};
  idle.transitions.push_back({"Run", {{Mode::Greater, "Move", 0.5f}}, 0.1f});
  AnimatorState run{"Run", 1.0f, true};
  run.events = {{0.5f, "Step", 7}};
  AnimatorState jump{"Jump", 0.5f, false};
  jump.transitions.push_back(AnimatorTransition::AtExitTime("Idle"));
  base.states = {idle, run, jump, {"Dead", 1.0f, false}, {"Dance", 1.0f, true}};
  base.anyState.push_back({"Dead", {{Mode::If, "Death"}}});
  base.anyState.push_back({"Dance", {{Mode::Equals, "Win", 1}}});
  AnimatorLayer face;
  face.name = "Face";
  face.states = {{"CloseEyes", 1.0f, true}, {"OpenEyes", 0.5f, false}};
  c->layers = {base, face};
  return c;
}

// Sits on the animator's own object and is never registered with it, so its entries show that
// receivers are found through the object. Each entry joins name and parameter, as in "Step:7".
class EventLog : public Component, public AnimationEventReceiver {
 public:
  void OnAnimationEvent(const AnimationEvent& e) override {
    names.push_back(e.functionName + ":" + std::to_string(e.intParameter));
  }
  std::vector<std::string> names;
};

class AnimatorTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Player::Reset();
    object = SceneLoader::CreateSceneObject("Runner");
    animator = object->AddComponent<Animator>(RunnerController());
  }
  void TearDown() override { Player::Reset(); }

  SceneObject* object = nullptr;
  Animator* animator = nullptr;
};

// The target state already runs during the fade. The fade takes 0.25 * 2 = 0.5 s, so when it ends
// Jump has played 0.5 s of its 0.5 s and stands at 1.0, not at 0. Until then Idle stays the
// current state and Jump is only the next one.
TEST_F(AnimatorTest, CrossFadeLastsTheGivenFractionOfTheCurrentStatesLength) {
  EXPECT_TRUE(animator->CurrentStateNow(0).IsName("Idle"));
  animator->CrossFade("Jump", 0.25f);  // a quarter of Idle's 2 s
  animator->Advance(0.4f);
  EXPECT_TRUE(animator->IsInTransition(0));
  EXPECT_TRUE(animator->CurrentStateNow(0).IsName("Idle"));
  EXPECT_TRUE(animator->NextStateNow(0).IsName("Jump"));
  animator->Advance(0.1f);
  EXPECT_FALSE(animator->IsInTransition(0));
  const auto info = animator->CurrentStateNow(0);
  EXPECT_TRUE(info.IsName("Jump"));
  EXPECT_EQ(info.shortNameHash, Animator::StringToHash("Jump"));
  EXPECT_NEAR(info.normalizedTime, 0.5f / 0.5f, 1e-4f);

  // A state found on the second layer when no layer is named; a zero length switches at once.
  animator->CrossFade("OpenEyes", 0);
  EXPECT_TRUE(animator->CurrentStateNow(1).IsName("OpenEyes"));
}

TEST_F(AnimatorTest, NormalizedTimeGrowsPastOneAndPlayRestartsOnlyWithATime) {
  animator->Play("Jump");
  animator->Advance(0.75f);
  // 0.75 s of a 0.5 s state that does not loop: the time is neither clamped to 1 nor wrapped.
  EXPECT_NEAR(animator->CurrentStateNow(0).normalizedTime, 1.5f, 1e-4f);
  // The exit-time transition back to Idle is taken on the next advance.
  animator->Advance(0.01f);
  EXPECT_TRUE(animator->CurrentStateNow(0).IsName("Idle"));

  animator->Play("Run");
  animator->Advance(0.3f);
  animator->Play("Run");
  // Playing the state that is already current keeps its 0.3; only the call with an explicit time
  // of 0 rewinds it.
  EXPECT_NEAR(animator->CurrentStateNow(0).normalizedTime, 0.3f, 1e-4f);
  animator->Play("Run", 0, 0);
  EXPECT_FLOAT_EQ(animator->CurrentStateNow(0).normalizedTime, 0);
}

TEST_F(AnimatorTest, ParametersDriveTransitionsAndTriggersAreUsedOnce) {
  animator->SetFloat("Move", 1);
  animator->Advance(0.1f);  // Idle -> Run over 0.1 * 2 s
  EXPECT_TRUE(animator->NextStateNow(0).IsName("Run"));
  animator->Advance(0.2f);
  EXPECT_TRUE(animator->CurrentStateNow(0).IsName("Run"));

  animator->SetTrigger("Death");
  EXPECT_TRUE(animator->IsTriggerSet("Death"));
  animator->Advance(0.01f);
  // The any-state transition has no fade length, so a single short advance both takes it and uses
  // up the trigger.
  EXPECT_TRUE(animator->CurrentStateNow(0).IsName("Dead"));
  EXPECT_FALSE(animator->IsTriggerSet("Death"));
  animator->Advance(0.5f);
  // 0.01 + 0.5 s of a 1 s state. Had the trigger stayed set, the any-state transition could have
  // entered Dead again and reset this time.
  EXPECT_NEAR(animator->CurrentStateNow(0).normalizedTime, 0.51f, 1e-4f) << "not restarted";

  EXPECT_EQ(animator->GetInteger("Win"), -1);
  animator->SetInteger("Win", 1);
  animator->Advance(0.01f);
  EXPECT_TRUE(animator->CurrentStateNow(0).IsName("Dance"));
}

// Small steps matter here: each of the three crossings must fire in just one of the 156 advances,
// and both the receiver and the listener must hear it.
TEST_F(AnimatorTest, EventsFireOncePerLoopToReceiversAndListener) {
  auto* log = object->AddComponent<EventLog>();
  int heard = 0;
  animator->SetEventListener([&](const AnimationEvent& e) { heard += e.functionName == "Step"; });
  animator->Play("Run");
  for (int i = 0; i < 156; ++i) animator->Advance(1.0f / 60);  // 2.6 s: passes 0.5, 1.5 and 2.5
  EXPECT_EQ(log->names, (std::vector<std::string>{"Step:7", "Step:7", "Step:7"}));
  EXPECT_EQ(heard, 3);
  animator->Advance(0.4f);  // lands exactly on 3.0: the next event lies ahead
  EXPECT_EQ(heard, 3);
}

TEST_F(AnimatorTest, FrameLoopAdvancesByScaledTimeTimesSpeedWhileEnabled) {
  animator->Play("Run");
  animator->SetSpeed(2);
  Player::RunFor(0.25);
  EXPECT_NEAR(animator->CurrentStateNow(0).normalizedTime, 0.5f, 1e-3f);
  Time::SetTimeScale(0);
  Player::RunFor(0.25);
  EXPECT_NEAR(animator->CurrentStateNow(0).normalizedTime, 0.5f, 1e-3f);
  // Time runs again before the animator is disabled, so the last check can only hold because of
  // the disabling.
  Time::SetTimeScale(1);
  animator->SetEnabled(false);
  Player::RunFor(0.25);
  EXPECT_NEAR(animator->CurrentStateNow(0).normalizedTime, 0.5f, 1e-3f);
}

// The state's rate is read from the parameter on each advance: 1 s at 0 adds nothing, then 1 s at
// 0.5 adds half of the 1 s length. The layer names no default state, so its only state, Sweep, is
// the one expected to run.
TEST_F(AnimatorTest, SpeedParameterScalesAState) {
  auto c = std::make_shared<AnimatorController>();
  AnimatorLayer layer;
  AnimatorState sweep{"Sweep", 1.0f, true};
  sweep.speedParameter = "Speed";
  layer.states = {sweep};
  c->layers = {layer};
  animator->SetController(c);
  animator->Advance(1.0f);
  EXPECT_FLOAT_EQ(animator->CurrentStateNow(0).normalizedTime, 0) << "Speed 0 stands still";
  animator->SetFloat("Speed", 0.5f);
  animator->Advance(1.0f);
  EXPECT_FLOAT_EQ(animator->CurrentStateNow(0).normalizedTime, 0.5f);
}

TEST(LookAtConstraintTest, PointsForwardAtTheSource) {
  Player::Reset();
  SceneObject* beam = SceneLoader::CreateSceneObject("Beam");
  SceneObject* target = SceneLoader::CreateSceneObject("Target");
  target->transform()->SetPosition({5, 0, 0});
  auto* look = beam->AddComponent<LookAtConstraint>();
  look->SetSource(0, {target->transform(), 1});
  // The constraint turns the beam within a frame, so one step is needed before the direction can
  // be read.
  Player::Step();
  EXPECT_NEAR(beam->transform()->forward().x, 1, 1e-4f);
  Player::Reset();
}

}  // namespace
