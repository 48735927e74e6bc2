/*
 * These tests drive the scene layer one frame at a time through Player::Step and Player::RunFor,
 * then compare what components saw with what the frame should have done. Two component kinds
 * supply the evidence: one logs its lifecycle calls to a list shared by the tests, the other
 * counts updates into an integer owned by the test. Loop, scenes and time scale are reached
 * through static calls, so the fixture resets the player before and after every test. Objects are
 * used through raw pointers, which hold only until a reset or the end of the frame that destroys
 * them.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "Platform/Log/Log.h"
#include "Platform/Loop/Player.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Time/Time.h"

using namespace Platform;

namespace {

// A function-local static gives every Probe one list that outlives the scene objects, so calls
// made while an object is being destroyed can still be read afterwards.
std::vector<std::string>& Calls() {
  static std::vector<std::string> calls;
  return calls;
}

// Lifecycle callbacks are logged as "<id>.<callback>", while the per-frame ones only raise
// counters. That keeps the exact list comparisons independent of how many frames have run.
class Probe : public Component {
 public:
  explicit Probe(std::string tag) : id(std::move(tag)) {}
  void OnCreated() override { Calls().push_back(id + ".OnCreated"); }
  void OnActivated() override { Calls().push_back(id + ".OnActivated"); }
  void Start() override { Calls().push_back(id + ".Start"); }
  void PhysicsStep() override { ++fixedSteps; }
  void FrameStep() override { ++updates; }
  void OnDeactivated() override { Calls().push_back(id + ".OnDeactivated"); }
  void OnDestroyed() override { Calls().push_back(id + ".OnDestroyed"); }
  std::string id;
  int updates = 0;
  int fixedSteps = 0;
};

class SceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset comes before the clear, so anything that leftover components log while being torn
    // down is dropped too.
    Player::Reset();
    Calls().clear();
  }
  // Components and hooks may still point at locals of the test body, which have ended by now. No
  // frame may run between the end of the body and this reset.
  void TearDown() override { Player::Reset(); }
};

TEST_F(SceneTest, AsyncLoadCompletesOnALaterFrameWithCreationAfterWiring) {
  SceneLoader::Register("Level", [](Scene& scene) {
    auto* a = scene.CreateSceneObject("A");
    a->AddComponent<Probe>("a");
    // This is pushed after AddComponent, yet the expected list has it ahead of "a.OnCreated":
    // adding a component inside a builder must not call OnCreated on the spot.
    Calls().push_back("built");
  });
  auto op = SceneLoader::LoadSceneAsync("Level");
  ASSERT_TRUE(op);
  bool completed = false;
  // The callback is registered before any frame has run, so the check below shows that neither the
  // load nor OnCompleted finishes synchronously.
  op->OnCompleted([&] { completed = true; });
  EXPECT_FALSE(completed);
  EXPECT_EQ(SceneLoader::GetSceneByName("Level"), nullptr);
  Player::Step();
  EXPECT_TRUE(completed);
  ASSERT_NE(SceneLoader::GetSceneByName("Level"), nullptr);
  // One frame covers the whole sequence: build, create, activate and the first Start.
  EXPECT_EQ(Calls(), (std::vector<std::string>{"built", "a.OnCreated", "a.OnActivated", "a.Start"}));
}

TEST_F(SceneTest, HeldActivationWaitsUntilAllowed) {
  SceneLoader::Register("Held", [](Scene&) {});
  auto op = SceneLoader::LoadSceneAsync("Held");
  // This has to be set before the first frame, because an unheld load completes within a single
  // Step.
  op->allowSceneActivation = false;
  Player::RunFor(0.5);
  EXPECT_FALSE(op->isDone());
  // A held load stops at 0.9 however many frames pass; isDone turns true only after the flag is
  // set again and another frame has run.
  EXPECT_FLOAT_EQ(op->progress(), 0.9f);
  op->allowSceneActivation = true;
  Player::Step();
  EXPECT_TRUE(op->isDone());
}

TEST_F(SceneTest, UnknownSceneIsAnErrorLineNotACrash) {
  // The capture must exist before the call whose error line it counts.
  Log::Capture log;
  EXPECT_EQ(SceneLoader::LoadSceneAsync("Nope"), nullptr);
  // The count is taken before the unload below, so it covers the failed load alone: exactly one
  // error line mentioning the scene name.
  EXPECT_EQ(log.Count(Log::Level::Error, "Nope"), 1);
  EXPECT_EQ(SceneLoader::UnloadSceneAsync("Nope"), nullptr);
}

TEST_F(SceneTest, RefReadsEmptyAfterDestroyAtEndOfFrame) {
  auto* object = SceneLoader::CreateSceneObject("Thing");
  auto* child = SceneLoader::CreateSceneObject("Child", object->transform());
  // The probe sits on the child while Destroy is called on the parent, so its reference going
  // empty shows that destruction reaches down the hierarchy.
  Ref<Probe> probe = child->AddComponent<Probe>("c");
  Ref<SceneObject> ref = object;
  object->Destroy();
  EXPECT_TRUE(ref);  // still there until the frame ends
  Player::Step();
  EXPECT_FALSE(ref);
  EXPECT_FALSE(probe);
  EXPECT_EQ(Calls().back(), "c.OnDestroyed");
}

TEST_F(SceneTest, DeactivatingAParentDisablesChildrenAndStopsTheirUpdates) {
  auto* parent = SceneLoader::CreateSceneObject("P");
  auto* child = SceneLoader::CreateSceneObject("C", parent->transform());
  auto* probe = child->AddComponent<Probe>("c");
  Player::Step();
  EXPECT_EQ(probe->updates, 1);
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  // Only the parent's flag was changed, and no frame has run since. The child's callback therefore
  // arrives inside SetActive itself, and the same holds for "c.OnActivated" below.
  EXPECT_EQ(Calls().back(), "c.OnDeactivated");
  Player::Step();
  EXPECT_EQ(probe->updates, 1);
  parent->SetActive(true);
  EXPECT_EQ(Calls().back(), "c.OnActivated");
}

// Counts its updates into a number that outlives it.
class Counted : public Component {
 public:
  // The count is kept outside the component because some cases destroy the component before the
  // count is read. The pointer is not owned.
  explicit Counted(int* c) : count(c) {}
  void FrameStep() override { ++*count; }
  int* count;
};

// The loop keeps its list of live components and each object's active state between frames; every
// kind of change to the scene must show in the very next frame.
TEST_F(SceneTest, EveryChangeBetweenFramesShowsInTheNextFrame) {
  struct Case {
    const char* name;
    std::function<void(SceneObject* parent, SceneObject* child, Counted* counted)> change;
    bool childActive;  // right after the change
    int updatesAfter;  // after one more frame (there was 1)
  };
  // In the two destroy cases childActive stays true, since destruction waits for the end of the
  // frame, but updatesAfter stays 1: something marked for destruction gets no further FrameStep.
  const std::vector<Case> cases = {
      {"nothing", [](SceneObject*, SceneObject*, Counted*) {}, true, 2},
      {"parent deactivated", [](SceneObject* p, SceneObject*, Counted*) { p->SetActive(false); }, false, 1},
      {"child deactivated", [](SceneObject*, SceneObject* c, Counted*) { c->SetActive(false); }, false, 1},
      {"component disabled", [](SceneObject*, SceneObject*, Counted* counted) { counted->SetEnabled(false); }, true, 1},
      {"moved under an inactive object", [](SceneObject*, SceneObject* c, Counted*) {
         SceneObject* off = SceneLoader::CreateSceneObject("Off");
         off->SetActive(false);
         c->transform()->SetParent(off->transform());
       }, false, 1},
      {"moved out from under an inactive parent", [](SceneObject* p, SceneObject* c, Counted*) {
         p->SetActive(false);
         c->transform()->SetParent(nullptr);
       }, true, 2},
      {"parent destroyed", [](SceneObject* p, SceneObject*, Counted*) { p->Destroy(); }, true, 1},
      {"component destroyed", [](SceneObject*, SceneObject* c, Counted* counted) { c->DestroyComponent(counted); }, true, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous case's Counted points at an `updates` that ended with its iteration, so the
    // reset has to come before the next Step.
    Player::Reset();
    int updates = 0;
    auto* parent = SceneLoader::CreateSceneObject("P");
    auto* child = SceneLoader::CreateSceneObject("C", parent->transform());
    child->AddComponent<Counted>(&updates);
    Player::Step();
    // This baseline puts the component in the loop's list before the change; without it, a stale
    // list could go unnoticed.
    ASSERT_EQ(updates, 1);
    c.change(parent, child, child->Get<Counted>());
    EXPECT_EQ(child->activeInHierarchy(), c.childActive);
    Player::Step();
    EXPECT_EQ(updates, c.updatesAfter);
  }
  // A component added between frames is live from the next frame on.
  Player::Reset();
  int late = 0;
  auto* object = SceneLoader::CreateSceneObject("O");
  // A frame runs while the object has no Counted, so the component below joins a loop that is
  // already running.
  Player::Step();
  object->AddComponent<Counted>(&late);
  Player::Step();
  EXPECT_EQ(late, 1);
}

// World poses are kept between reads; after any change above a transform, it reads the same pose as
// an identical hierarchy built fresh with the final values.
TEST_F(SceneTest, KeptWorldPoseFollowsEveryChangeAbove) {
  struct Chain {
    SceneObject* top;
    SceneObject* middle;
    SceneObject* leaf;
  };
  // Both chains come from this one builder, so they start with equal local values and can differ
  // only in whether poses were read before the change.
  auto make = [] {
    Chain c{SceneLoader::CreateSceneObject("Top"), nullptr, nullptr};
    c.middle = SceneLoader::CreateSceneObject("Middle", c.top->transform());
    c.leaf = SceneLoader::CreateSceneObject("Leaf", c.middle->transform());
    c.middle->transform()->SetLocalPosition({1, 2, 3});
    c.leaf->transform()->SetLocalPosition({0, 0, 2});
    return c;
  };
  struct Case {
    const char* name;
    std::function<void(const Chain&)> change;
  };
  const std::vector<Case> cases = {
      {"top moved", [](const Chain& c) { c.top->transform()->SetPosition({5, 0, 0}); }},
      {"top turned", [](const Chain& c) { c.top->transform()->Rotate({0, 90, 0}); }},
      {"top scaled", [](const Chain& c) { c.top->transform()->SetLocalScale({2, 2, 2}); }},
      {"middle turned in world", [](const Chain& c) { c.middle->transform()->SetEulerAngles({30, 0, 0}); }},
      {"middle local angles", [](const Chain& c) { c.middle->transform()->SetLocalEulerAngles({0, 0, 45}); }},
      {"middle moved out", [](const Chain& c) { c.middle->transform()->SetParent(nullptr, false); }},
      {"leaf moved up", [](const Chain& c) { c.leaf->transform()->SetParent(c.top->transform(), false); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Player::Reset();
    Chain kept = make();
    // Read everything once so that it is kept, then change.
    (void)kept.leaf->transform()->position();
    (void)kept.leaf->transform()->rotation();
    (void)kept.leaf->transform()->lossyScale();
    c.change(kept);
    // The second chain gets the same change before the test reads any pose from it, so it serves
    // as the reference. Both chains live in the scene under equal names, which is harmless because
    // they are reached by pointer.
    Chain fresh = make();
    c.change(fresh);
    const Transform* a = kept.leaf->transform();
    const Transform* b = fresh.leaf->transform();
    // The comparisons are exact, without a tolerance: equal inputs put through the same arithmetic
    // must give equal bits, so even a slightly outdated pose fails.
    EXPECT_EQ(a->position(), b->position());
    EXPECT_EQ(a->rotation(), b->rotation());
    EXPECT_EQ(a->lossyScale(), b->lossyScale());
    EXPECT_EQ(a->TransformPoint({1, 1, 1}), b->TransformPoint({1, 1, 1}));
  }
}

TEST_F(SceneTest, FixedStepsFollowScaledTime) {
  auto* probe = SceneLoader::CreateSceneObject("X")->AddComponent<Probe>("x");
  Player::RunFor(1.0);
  // About 50 steps in one second means a fixed step near 0.02 s; the margin of 1 allows for
  // rounding where the run ends.
  EXPECT_NEAR(probe->fixedSteps, 50, 1);
  Time::SetTimeScale(0);
  const int before = probe->fixedSteps;
  // The run still ends with a time scale of 0, so its length is measured in unscaled time.
  Player::RunFor(1.0);
  EXPECT_EQ(probe->fixedSteps, before);
  // The total spans both runs. At 60 frames a second, for example, one run gives about 60 updates,
  // so passing 100 needs frames to continue while scaled time stands still.
  EXPECT_GT(probe->updates, 100);
}

TEST_F(SceneTest, HooksRunInStageOrderAndAThrowingHookIsFenced) {
  std::vector<std::string> order;
  Player::AddHook(LoopStage::Tween, [&] { order.push_back("tween"); });
  Player::AddHook(LoopStage::FrameStep, [&] { order.push_back("update"); });
  // It shares its stage with the "update" hook. Finding both "update" and "tween" in the list
  // shows that a throw ends only the hook it came from, not the stage or the frame.
  Player::AddHook(LoopStage::FrameStep, [] { throw std::runtime_error("boom"); }, -1);
  Player::AddHook(LoopStage::Start, [&] { order.push_back("start"); });
  Log::Capture log;
  Player::Step();
  // The hooks were registered as tween, update, start, so this order can only come from the
  // stages.
  EXPECT_EQ(order, (std::vector<std::string>{"start", "update", "tween"}));
  EXPECT_EQ(log.Count(Log::Level::Error, "boom"), 1);
}

TEST_F(SceneTest, TransformHierarchyKeepsWorldPoseWhenReparented) {
  auto* parent = SceneLoader::CreateSceneObject("P");
  parent->transform()->SetPosition({1, 2, 3});
  parent->transform()->SetEulerAngles({0, 90, 0});
  auto* child = SceneLoader::CreateSceneObject("C");
  child->transform()->SetPosition({1, 2, 4});
  child->transform()->SetParent(parent->transform());
  const glm::vec3 local = child->transform()->localPosition();
  // The child lies (0, 0, 1) from the parent in world space. Yaw 90 turns +Z to +X, so undoing it
  // turns +Z to -X and the local position becomes (-1, 0, 0).
  EXPECT_NEAR(local.x, -1, 1e-4);
  EXPECT_NEAR(local.z, 0, 1e-4);
  const glm::vec3 world = child->transform()->position();
  EXPECT_NEAR(world.z, 4, 1e-4);
  // Yaw 90 turns forward (+Z) to +X.
  EXPECT_NEAR(parent->transform()->forward().x, 1, 1e-4);
  const glm::vec3 e = parent->transform()->eulerAngles();
  EXPECT_NEAR(e.y, 90, 1e-3);
  EXPECT_EQ(parent->transform()->Find("C"), child->transform());
}

// Lookups by type remember per component type whether it converts; the answers must stay right for every
// type however the lookups interleave: a class, its base, an interface beside the class tree, a stranger.
class Greeter {
 public:
  // This does not derive from Component, so a lookup has to cross from the component's class tree
  // to a separate base.
  virtual ~Greeter() = default;
  virtual std::string Greet() const = 0;
};
class Plain : public Component {};
class Friendly : public Plain, public Greeter {
 public:
  std::string Greet() const override { return "hello"; }
};
class Stranger : public Component {};

TEST_F(SceneTest, LookupsByTypeAnswerRightForEveryTypeInAnyOrder) {
  SceneObject* plain = SceneLoader::CreateSceneObject("Plain");
  plain->AddComponent<Plain>();
  SceneObject* friendly = SceneLoader::CreateSceneObject("Friendly");
  Friendly* f = friendly->AddComponent<Friendly>();
  // The second round repeats the questions once every answer has been worked out, so remembered
  // answers are tested as well as first ones.
  for (int round = 0; round < 2; ++round) {
    // The same interface is asked of a Plain first and of a Friendly later; a "no" remembered per
    // requested type alone would wrongly carry over.
    EXPECT_EQ(plain->Get<Greeter>(), nullptr);
    EXPECT_EQ(plain->Get<Friendly>(), nullptr);
    EXPECT_NE(plain->Get<Plain>(), nullptr);
    // The Greeter part of a Friendly need not share the address of its Component part, so the
    // lookup must return an adjusted pointer. The assertion stops the test before Greet is called
    // through a wrong one.
    ASSERT_EQ(friendly->Get<Greeter>(), static_cast<Greeter*>(f));
    EXPECT_EQ(friendly->Get<Greeter>()->Greet(), "hello");
    EXPECT_EQ(friendly->Get<Plain>(), static_cast<Plain*>(f));
    EXPECT_EQ(friendly->Get<Friendly>(), f);
    EXPECT_EQ(friendly->Get<Stranger>(), nullptr);
    EXPECT_EQ(friendly->GetAll<Component>().size(), 2u);  // the transform and the Friendly
  }
}

}  // namespace
