/*
 * Exercises the frame-rate counter, the enable and disable logger, the collider remover and the
 * ragdoll controller on real scene objects. Time moves only when a test steps the player or
 * simulates physics itself, so sample counts and velocities can be worked out by hand. The ragdoll
 * tests share one character builder and call ResetRagdoll before any switch, since that call puts
 * the bodies into the animated state the switch starts from.
 */
#include <gtest/gtest.h>

#include <limits>

#include "Platform/Animation/TwoBoneIk.h"
#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Physics/SphereCollider.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Time/Time.h"
#include "Runtime/Tool/EnableDisableCheck.h"
#include "Runtime/Tool/FpsCounter.h"
#include "Runtime/Tool/RagdollController.h"
#include "Runtime/Tool/RemoveAllColliders.h"

using namespace Platform;
using Vorn::Tool::FpsCounter;
using Vorn::Tool::RagdollController;

namespace {

class ToolsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Player::Reset();
    Physics::Reset();
  }
  void TearDown() override {
    Player::Reset();
    Physics::Reset();
  }
};

TEST_F(ToolsTest, FpsCounterSamplesEveryHalfSecondAndKeepsTheLowestAverage) {
  auto* counter = SceneLoader::CreateSceneObject("Fps")->AddComponent<FpsCounter>();
  // A second counter must not take over Instance().
  SceneLoader::CreateSceneObject("Other")->AddComponent<FpsCounter>();
  EXPECT_EQ(FpsCounter::Instance(), counter);
  counter->StartFpsRecording();
  Player::Step();  // recording starts one frame later
  Player::Step();
  const float max = std::numeric_limits<float>::max();
  EXPECT_TRUE(counter->isRecording());
  // No window has ended yet, so the values are still the starting ones: 30 for the average and the
  // largest float for the lowest.
  EXPECT_EQ(counter->GetFpsValues(), (std::pair<float, float>{30.0f, max}));

  counter->StartFpsRecording();
  Player::SetFrameDelta(1.0f / 60);
  // 0.55 s holds one full half-second window, at 60 frames a second, and leaves 0.05 s over.
  Player::RunFor(0.55);
  EXPECT_EQ(counter->sampleCount(), 1);
  Player::SetFrameDelta(1.0f / 20);
  Player::RunFor(0.5);  // one window at 20 frames a second
  Time::SetTimeScale(0);
  // Windows are measured in scaled time, so two more seconds at scale 0 add no sample.
  Player::RunFor(2);  // no window ends while time stands still
  EXPECT_EQ(counter->sampleCount(), 2);
  const auto [average, lowest] = counter->GetFpsValues();
  // The samples are 60 and 20, so the average is (60 + 20) / 2 = 40.
  EXPECT_NEAR(average, 40, 0.1f);
  // The lowest is taken over the running average, which went from 60 to 40, and not over the
  // single samples, which would give 20.
  EXPECT_NEAR(lowest, 40, 0.1f);
  EXPECT_FALSE(counter->isRecording());
}

TEST_F(ToolsTest, EnableDisableCheckWritesErrorLines) {
  // The capture has to exist before the component is added, because adding it to an active object
  // already writes the Enabled line.
  Log::Capture log;
  SceneObject* g = SceneLoader::CreateSceneObject("Door");
  g->AddComponent<Vorn::Tool::EnableDisableCheck>();
  g->SetActive(false);
  EXPECT_EQ(log.Count(Log::Level::Error, "Door Enabled"), 1);
  EXPECT_EQ(log.Count(Log::Level::Error, "Door Disabled"), 1);
}

TEST_F(ToolsTest, RemoveAllCollidersStripsThisObjectAndActiveChildrenAtOnce) {
  SceneObject* root = SceneLoader::CreateSceneObject("Root");
  root->AddComponent<BoxCollider>();
  SceneObject* child = SceneLoader::CreateSceneObject("Child", root->transform());
  child->AddComponent<SphereCollider>();
  // Two colliders on one object show that the tool does not stop at the first it finds.
  child->AddComponent<BoxCollider>();
  SceneObject* hidden = SceneLoader::CreateSceneObject("Hidden", root->transform());
  hidden->AddComponent<SphereCollider>();
  hidden->SetActive(false);
  auto* tool = root->AddComponent<Vorn::Tool::RemoveAllColliders>();

  tool->RemoveEmptyMeshColliders();
  EXPECT_EQ(root->Get<Collider>(), nullptr);
  EXPECT_EQ(child->Get<Collider>(), nullptr);
  EXPECT_NE(hidden->Get<Collider>(), nullptr);
  // The objects all sit at the origin, in the path of this ray. No frame has passed since the
  // call, so the colliders must be gone from physics at once, and the inactive one does not count
  // as a hit.
  EXPECT_FALSE(Physics::Raycast({0, 0, -5}, {0, 0, 1}));
}

// A root with two separate limbs, each with a body, a collider and an inverse-kinematics constraint.
struct Character {
  SceneObject* root;
  RagdollController* ragdoll;
  std::vector<Rigidbody*> bodies;
  std::vector<TwoBoneIk*> limbs;
};

// Builds the character at height 5 with its limbs 3 units apart, so the 0.3 radius spheres do not
// touch and push each other. The controller is added last, when the limbs are already in place.
// Entry i of bodies and of limbs belongs to the same limb.
Character MakeCharacter() {
  Character c;
  c.root = SceneLoader::CreateSceneObject("Character");
  c.root->transform()->SetPosition({0, 5, 0});
  for (int i = 0; i < 2; ++i) {
    SceneObject* limb = SceneLoader::CreateSceneObject("Limb", c.root->transform());
    limb->transform()->SetLocalPosition({i * 3.0f, 0, 0});
    limb->AddComponent<SphereCollider>()->SetRadius(0.3f);
    c.bodies.push_back(limb->AddComponent<Rigidbody>());
    c.limbs.push_back(limb->AddComponent<TwoBoneIk>());
  }
  c.ragdoll = c.root->AddComponent<RagdollController>();
  return c;
}

TEST_F(ToolsTest, RagdollResetGathersAndHoldsTheCharacterAnimated) {
  Character c = MakeCharacter();
  c.ragdoll->ResetRagdoll();
  ASSERT_EQ(c.ragdoll->rigidbodies.size(), 2u);
  ASSERT_EQ(c.ragdoll->rigs.size(), 2u);
  // The root counts here as well as the two limbs, although it has no body of its own.
  EXPECT_EQ(c.ragdoll->transforms.size(), 3u);
  EXPECT_EQ(c.ragdoll->transformDatas.size(), 3u);
  for (auto* rb : c.bodies) {
    EXPECT_TRUE(rb->isKinematic());
    EXPECT_FALSE(rb->useGravity());
  }
  for (auto* ik : c.limbs) EXPECT_FLOAT_EQ(ik->weight(), 1);
  Player::RunFor(1);
  // After a second the limb is still at the starting height, so neither gravity nor a leftover
  // force moved it.
  EXPECT_FLOAT_EQ(c.bodies[1]->transform()->position().y, 5);
}

TEST_F(ToolsTest, RagdollOnDropsTheRigAndPushesBodiesUpAndForward) {
  Character c = MakeCharacter();
  c.ragdoll->ResetRagdoll();
  c.ragdoll->ChangeRagdoll(true);
  for (auto* ik : c.limbs) EXPECT_FLOAT_EQ(ik->weight(), 0);
  // Exactly one step, because the expected speed below is the force applied over 0.02 s.
  Physics::Simulate(0.02f);
  // 1000 from sqrt(2) away with radius 2, for one 0.02 s step on 1 kg, along (0, 1, 1) / sqrt(2).
  const float push = 1000 * (1 - std::sqrt(2.0f) / 2) * 0.02f / std::sqrt(2.0f);
  // push comes to about 4.14. Gravity takes 9.81 * 0.02 = 0.196 off the upward part in the same
  // step, which leaves about 3.95 on y.
  for (auto* rb : c.bodies) {
    EXPECT_FALSE(rb->isKinematic());
    EXPECT_NEAR(rb->velocity().z, push, 0.01f);
    EXPECT_NEAR(rb->velocity().y, push - 9.81f * 0.02f, 0.01f);
  }
  // The bodies rise first, so the run must be long enough for them to fall back below their start.
  Player::RunFor(2);
  EXPECT_LT(c.bodies[0]->transform()->position().y, 5);
}

TEST_F(ToolsTest, RagdollSwitchOnAnInactiveCharacterOnlyWithAnExplicitForce) {
  Character c = MakeCharacter();
  c.ragdoll->ResetRagdoll();
  c.root->SetActive(false);
  c.ragdoll->ChangeRagdoll(true);
  // Without force arguments the call leaves an inactive character as it was, both bodies and rig
  // weights.
  EXPECT_TRUE(c.bodies[0]->isKinematic());
  EXPECT_FLOAT_EQ(c.limbs[0]->weight(), 1);
  c.ragdoll->ChangeRagdoll(true, 10, {0, 0, 1});
  EXPECT_FALSE(c.bodies[0]->isKinematic());
  EXPECT_FLOAT_EQ(c.limbs[0]->weight(), 0);

  // The force was given while the character was inactive, and its effect is read only after the
  // character is active again and a step has run.
  c.root->SetActive(true);
  Physics::Simulate(0.02f);
  // Pushed away from a point one unit ahead: backwards.
  EXPECT_LT(c.bodies[0]->velocity().z, 0);
}

}  // namespace
