/*
 * Drives the physics world through scene objects and checks what comes out: positions, velocities,
 * callbacks and query results. Tests build objects with the fixture's helpers, then advance time
 * through Player::RunFor or single Physics::Simulate calls, and read the transforms or the event
 * lists kept by a logging component. Several tests change the scene between steps or queries,
 * because the world keeps data from one to the next and has to notice each change. Player and
 * Physics hold state shared by the whole process, so both are reset around each test and again
 * inside loops that rebuild a scene.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Loop/Player.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/CapsuleCollider.h"
#include "Platform/Physics/Collision.h"
#include "Platform/Physics/LayerMask.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Physics/SphereCollider.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Time/Time.h"

using namespace Platform;

namespace {

// Writes down every contact and trigger callback with the other side's tag.
class ContactLog : public Component {
 public:
  // The other side's transform and normal are overwritten by each new contact, so they describe
  // the latest one, while events keeps the full order.
  void OnContactBegin(const Collision& c) override {
    events.push_back("collision-enter:" + c.sceneObject()->tag());
    other = c.transform();
    // Without a contact point the normal keeps its former value, zero at first.
    if (c.contactCount() > 0) normal = c.GetContact(0).normal;
  }
  void OnContactStay(const Collision&) override { ++stays; }
  void OnContactEnd(const Collision& c) override { events.push_back("collision-exit:" + c.sceneObject()->tag()); }
  void OnTriggerBegin(Collider& c) override { events.push_back("trigger-enter:" + c.sceneObject()->tag()); }
  void OnTriggerStay(Collider&) override { ++stays; }
  void OnTriggerEnd(Collider& c) override { events.push_back("trigger-exit:" + c.sceneObject()->tag()); }

  // Exact comparison of this list proves order and count together: a doubled or missing callback
  // fails the test.
  std::vector<std::string> events;
  // Shared by solid contacts and triggers, and summed over all partners, so tests compare it with
  // a lower bound only.
  int stays = 0;
  // Not owned, and it dangles once the other object is destroyed; compare it before that.
  Transform* other = nullptr;
  // Points from the other side towards the owner of this log: +Y for a ball resting on the ground,
  // -Y for the ground under it.
  glm::vec3 normal{0};
};

class PhysicsTest : public ::testing::Test {
 protected:
  // Resetting Physics also drops layer names set by an earlier test, not just bodies and
  // colliders.
  void SetUp() override {
    Player::Reset();
    Physics::Reset();
  }
  void TearDown() override {
    Player::Reset();
    Physics::Reset();
  }

  // The object belongs to the scene, so the returned pointer is good until the object is destroyed
  // or the Player is reset.
  static SceneObject* Make(const std::string& name, const glm::vec3& at, const std::string& tag = "") {
    SceneObject* g = SceneLoader::CreateSceneObject(name);
    g->transform()->SetPosition(at);
    g->SetTag(tag);
    return g;
  }
  // The sphere keeps its default radius of 0.5, which the expected distances rely on: two balls
  // touch when their centres are 1 apart, and one rests on the ground at height 0.5.
  static Rigidbody* Ball(const glm::vec3& at, const std::string& tag = "Ball") {
    SceneObject* g = Make("Ball", at, tag);
    g->AddComponent<SphereCollider>();
    return g->AddComponent<Rigidbody>();
  }
  // The box is 1 high and centred half a unit below topY, so its upper face lies exactly at topY.
  static SceneObject* Ground(float topY = 0) {
    SceneObject* g = Make("Ground", {0, topY - 0.5f, 0}, "Ground");
    g->AddComponent<BoxCollider>()->SetSize({20, 1, 20});
    return g;
  }
};

// The balls stand 3 apart, so they cannot touch and each result depends on its own settings alone.
TEST_F(PhysicsTest, DynamicBodiesFallKinematicAndWeightlessOnesStay) {
  Rigidbody* falling = Ball({0, 10, 0});
  Rigidbody* kinematic = Ball({3, 10, 0});
  kinematic->SetIsKinematic(true);
  Rigidbody* floating = Ball({6, 10, 0});
  floating->SetUseGravity(false);

  Player::RunFor(1.0);

  // 50 semi-implicit steps of 0.02 s: v = g t, y drops g dt^2 n(n+1)/2.
  EXPECT_NEAR(falling->transform()->position().y, 10 - 9.81f * 0.0004f * 50 * 51 / 2, 0.02f);
  // The speed after 1 s is the full 9.81, so no damping may be active by default. The drop checked
  // above comes to about 5.0, leaving the ball near y 5.0.
  EXPECT_NEAR(falling->velocity().y, -9.81f, 0.01f);
  EXPECT_FLOAT_EQ(kinematic->transform()->position().y, 10);
  EXPECT_FLOAT_EQ(floating->transform()->position().y, 10);
}

TEST_F(PhysicsTest, ForceKindsChangeVelocityByMassAndStep) {
  struct Case {
    ForceKind mode;
    float expected;  // velocity change of a 2 kg body pushed with 10 for one 0.02 s step
  };
  // Push 10, mass 2, step 0.02: Force gives 10 / 2 * 0.02 = 0.1, Acceleration ignores mass and
  // gives 10 * 0.02 = 0.2, Impulse ignores time and gives 10 / 2 = 5, VelocityChange ignores both
  // and gives 10.
  const Case cases[] = {{ForceKind::Force, 0.1f},
                        {ForceKind::Acceleration, 0.2f},
                        {ForceKind::Impulse, 5.0f},
                        {ForceKind::VelocityChange, 10.0f}};
  for (const auto& c : cases) {
    Rigidbody* body = Ball({0, 0, 0});
    body->SetUseGravity(false);
    body->SetMass(2);
    body->AddForce({0, 0, 10}, c.mode);
    EXPECT_FLOAT_EQ(body->velocity().z, 0) << "forces wait for the step";
    Physics::Simulate(0.02f);
    EXPECT_NEAR(body->velocity().z, c.expected, 1e-4f) << static_cast<int>(c.mode);
    // Velocity is updated before position, so the first step already moves by the full new
    // velocity: 5 * 0.02 = 0.1 for the impulse.
    EXPECT_NEAR(body->transform()->position().z, c.expected * 0.02f, 1e-4f);
    // The next case puts its ball at the same spot; left active, this one would collide with it
    // and spoil the velocity.
    body->sceneObject()->SetActive(false);
  }
}

TEST_F(PhysicsTest, FrozenAxesAndKinematicBodiesIgnoreForces) {
  Rigidbody* frozen = Ball({0, 0, 0});
  frozen->SetUseGravity(false);
  // Constraint flags combine with |. Only X is frozen among the positions, so the same push must
  // still move the body along Z, by 5 * 0.02 = 0.1.
  frozen->SetConstraints(RigidbodyConstraints::FreezePositionX | RigidbodyConstraints::FreezeRotation);
  frozen->AddForce({5, 0, 5}, ForceKind::VelocityChange);
  Rigidbody* kinematic = Ball({5, 0, 0});
  kinematic->SetIsKinematic(true);
  // A kinematic body must drop the push altogether; it starts at x 5 and has to be there after the
  // step.
  kinematic->AddForce({5, 0, 0}, ForceKind::VelocityChange);
  Physics::Simulate(0.02f);
  EXPECT_FLOAT_EQ(frozen->transform()->position().x, 0);
  EXPECT_NEAR(frozen->transform()->position().z, 0.1f, 1e-4f);
  EXPECT_FLOAT_EQ(kinematic->transform()->position().x, 5);
}

TEST_F(PhysicsTest, ExplosionPushesAwayWithLinearFalloffWithinRadius) {
  Rigidbody* near = Ball({0, 0, 0});
  Rigidbody* far = Ball({10, 0, 0});
  for (Rigidbody* b : {near, far}) b->SetUseGravity(false);
  // The centre lies 1 behind the ball and the radius is 4, so 1 - 1/4 of the strength arrives:
  // 7.5, straight along +Z.
  near->AddExplosionForce(10, {0, 0, -1}, 4, 0, ForceKind::VelocityChange);
  // Here the centre is 5 away, outside the radius of 4, so the body must get exactly nothing, not
  // a small or negative push.
  far->AddExplosionForce(10, {10, 0, -5}, 4, 0, ForceKind::VelocityChange);
  Physics::Simulate(0.02f);
  EXPECT_NEAR(near->velocity().z, 10 * (1 - 1.0f / 4), 1e-4f);
  EXPECT_NEAR(near->velocity().x, 0, 1e-5f);
  EXPECT_EQ(far->velocity(), glm::vec3(0));
}

// The zone spans z 4.5 to 5.5 and the ball has radius 0.5, so they overlap while the ball's centre
// is between about 4 and 6. At 0.1 per step that is some 20 steps, enough for the stay count, and
// the run to z 10 leaves the zone well behind.
TEST_F(PhysicsTest, TriggerEnterAndExitOnceEachWithTheOthersTag) {
  SceneObject* zone = Make("Zone", {0, 0, 5}, "Finish");
  auto* box = zone->AddComponent<BoxCollider>();
  box->SetIsTrigger(true);
  auto* zoneLog = zone->AddComponent<ContactLog>();
  Rigidbody* runner = Ball({0, 0, 0}, "Player");
  runner->SetIsKinematic(true);
  auto* runnerLog = runner->sceneObject()->AddComponent<ContactLog>();

  for (int i = 1; i <= 100; ++i) {
    // The target is absolute, not an offset, and is reached during the following step.
    runner->MovePosition({0, 0, i * 0.1f});
    Physics::Simulate(0.02f);
  }
  EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"trigger-enter:Player", "trigger-exit:Player"}));
  EXPECT_EQ(runnerLog->events, (std::vector<std::string>{"trigger-enter:Finish", "trigger-exit:Finish"}));
  EXPECT_GT(zoneLog->stays, 5);
}

// A pair of two triggers is tested from one side only; whichever came first, it starts and ends
// once, and a body's sensor never meets the body's own collider.
TEST_F(PhysicsTest, TwoTriggersMeetOnceWhicheverCameFirst) {
  // SetUp runs once per test, not once per pass, so the loop clears the world itself before
  // building the scene in the other order.
  for (const bool zoneFirst : {true, false}) {
    SCOPED_TRACE(zoneFirst ? "zone first" : "runner first");
    Player::Reset();
    Physics::Reset();
    auto makeZone = [] {
      SceneObject* zone = Make("Zone", {0, 0, 5}, "Finish");
      zone->AddComponent<BoxCollider>()->SetIsTrigger(true);
      return zone->AddComponent<ContactLog>();
    };
    ContactLog* zoneLog = zoneFirst ? makeZone() : nullptr;
    Rigidbody* runner = Ball({0, 0, 0}, "Player");
    runner->SetIsKinematic(true);
    auto* runnerLog = runner->sceneObject()->AddComponent<ContactLog>();
    // The sensor has no body of its own, so it belongs to the runner's. That is why its contacts
    // also reach the log on the runner.
    SceneObject* sensor = SceneLoader::CreateSceneObject("Sensor", runner->transform());
    sensor->SetTag("Sensor");
    auto* sphere = sensor->AddComponent<SphereCollider>();
    // With radius 1.5 the sensor touches the zone from about z 3 to 7, the ball itself from about
    // 4 to 6. So the sensor enters first and leaves last, which fixes the order of the zone's
    // events.
    sphere->SetRadius(1.5f);
    sphere->SetIsTrigger(true);
    if (!zoneFirst) zoneLog = makeZone();

    for (int i = 1; i <= 100; ++i) {
      runner->MovePosition({0, 0, i * 0.1f});
      Physics::Simulate(0.02f);
    }
    EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"trigger-enter:Sensor", "trigger-enter:Player",
                                                         "trigger-exit:Player", "trigger-exit:Sensor"}));
    // The runner hears of its own sphere and of the sensor, both meeting the same zone, so each
    // event appears twice. A sensor that met the runner's own sphere would add an entry tagged
    // Player or Sensor.
    EXPECT_EQ(runnerLog->events, (std::vector<std::string>{"trigger-enter:Finish", "trigger-enter:Finish",
                                                           "trigger-exit:Finish", "trigger-exit:Finish"}));
    // The ball alone accounts for about 20 stays; more than that shows the sensor's pair is
    // reported as well.
    EXPECT_GT(zoneLog->stays, 20);
  }
}

TEST_F(PhysicsTest, TriggerPairEndsQuietlyWhenOneSideIsDeactivated) {
  SceneObject* zone = Make("Zone", {0, 0, 0}, "Finish");
  zone->AddComponent<SphereCollider>()->SetIsTrigger(true);
  auto* zoneLog = zone->AddComponent<ContactLog>();
  Rigidbody* runner = Ball({0, 0, 0}, "Player");
  runner->SetIsKinematic(true);
  Physics::Simulate(0.02f);
  // Deactivation drops the pair without an exit callback. Game code that counts entries against
  // exits cannot rely on an exit here.
  runner->sceneObject()->SetActive(false);
  Physics::Simulate(0.02f);
  EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"trigger-enter:Player"}));
  // Since the pair was forgotten, coming back at the same place counts as a new entry, so a second
  // enter is expected rather than a stay.
  runner->sceneObject()->SetActive(true);
  Physics::Simulate(0.02f);
  EXPECT_EQ(zoneLog->events, (std::vector<std::string>{"trigger-enter:Player", "trigger-enter:Player"}));
}

// Removes the given components at once from its first trigger callback: with the last collider gone
// the world forgets its pairs while the step is still delivering them.
class RemoverOnEnter : public Component {
 public:
  void OnTriggerBegin(Collider&) override {
    ++enters;
    // The list is moved out before the loop runs, so a further callback finds it empty and
    // destroys nothing twice. The loop walks the moved-out list, not the member.
    for (Component* c : std::exchange(targets, {})) c->sceneObject()->DestroyComponent(c);
  }
  // Filled by the test and destroyed in this order, so each entry must still be alive at the first
  // callback.
  std::vector<Component*> targets;
  int enters = 0;
};

TEST_F(PhysicsTest, ACallbackThatEmptiesTheWorldEndsTheDeliveryQuietly) {
  SceneObject* zone = Make("Zone", {0, 0, 0}, "Finish");
  auto* box = zone->AddComponent<BoxCollider>();
  // At 4 wide the box covers x -2 to 2 and holds both runners at -1 and 1, so two pairs begin in
  // the same step. The first callback then removes everything while the second pair is still
  // waiting.
  box->SetSize({4, 1, 1});
  box->SetIsTrigger(true);
  auto* remover = zone->AddComponent<RemoverOnEnter>();
  std::vector<ContactLog*> logs;
  for (float x : {-1.0f, 1.0f}) {
    Rigidbody* runner = Ball({x, 0, 0}, "Player");
    runner->SetIsKinematic(true);
    logs.push_back(runner->sceneObject()->AddComponent<ContactLog>());
    // The collider is listed ahead of its body, and the zone's own box comes last, so the world
    // loses its final collider inside the callback.
    remover->targets.push_back(runner->sceneObject()->Get<SphereCollider>());
    remover->targets.push_back(runner);
  }
  remover->targets.push_back(box);

  Physics::Simulate(0.02f);
  // A second step shows that nothing left over from the first is delivered late.
  Physics::Simulate(0.02f);
  EXPECT_EQ(remover->enters, 1);
  // The runners hear nothing, not even the one whose pair set off the removal: its own callback
  // would come after the zone's, when its collider is already gone.
  for (ContactLog* log : logs) EXPECT_TRUE(log->events.empty());
  EXPECT_TRUE(Physics::OverlapSphere({0, 0, 0}, 5).empty());
}

// The ball drops from 3, settles with its centre one radius above the ground and falls asleep
// within the 3 seconds. One enter and no exit means that settling must not break and restart the
// contact.
TEST_F(PhysicsTest, BallLandsOnGroundAndBothSidesSeeTheOther) {
  SceneObject* ground = Ground(0);
  auto* groundLog = ground->AddComponent<ContactLog>();
  Rigidbody* ball = Ball({0, 3, 0});
  auto* ballLog = ball->sceneObject()->AddComponent<ContactLog>();

  Player::RunFor(3.0);

  EXPECT_EQ(ballLog->events, (std::vector<std::string>{"collision-enter:Ground"}));
  EXPECT_EQ(ballLog->other, ground->transform());
  EXPECT_NEAR(ballLog->normal.y, 1, 0.05f);
  EXPECT_EQ(groundLog->events, (std::vector<std::string>{"collision-enter:Ball"}));
  EXPECT_EQ(groundLog->other, ball->transform());
  EXPECT_NEAR(groundLog->normal.y, -1, 0.05f);
  EXPECT_GT(ballLog->stays, 10);
  EXPECT_NEAR(ball->transform()->position().y, 0.5f, 0.05f);

  // Checked before the ground goes, since waking a ball that never slept would prove nothing.
  EXPECT_TRUE(ball->IsSleeping());

  // The ground is destroyed: the sleeping ball wakes, the contact ends quietly, and it falls again.
  ground->Destroy();
  // Half a second of free fall covers about 1.2, which takes the ball from 0.5 to below zero. Had
  // it stayed asleep, it would still hang at 0.5.
  Player::RunFor(0.5);
  EXPECT_EQ(ballLog->events, (std::vector<std::string>{"collision-enter:Ground"}));
  EXPECT_LT(ball->transform()->position().y, 0);
}

// The body has no collider itself; the box on its child, 1 lower, holds it up. The box's half
// height is 0.5, so the foot rests at 0.5 and the crate at 1.5.
TEST_F(PhysicsTest, ChildCollidersShapeTheBodyAndContactsNameTheBodysObject) {
  auto* groundLog = Ground(0)->AddComponent<ContactLog>();
  SceneObject* crate = Make("Crate", {0, 4, 0}, "Crate");
  Rigidbody* body = crate->AddComponent<Rigidbody>();
  SceneObject* foot = SceneLoader::CreateSceneObject("Foot", crate->transform());
  foot->SetTag("Foot");
  foot->transform()->SetLocalPosition({0, -1, 0});
  foot->AddComponent<BoxCollider>();
  auto* footLog = foot->AddComponent<ContactLog>();

  Player::RunFor(3.0);
  EXPECT_NEAR(body->transform()->position().y, 1.5f, 0.05f);
  EXPECT_NEAR(foot->transform()->position().y, 0.5f, 0.05f);
  // The ground is told of the object that carries the body, Crate, not of Foot, whose collider
  // touched it. The foot's log gets the event too, so the collider's own object is also notified.
  EXPECT_EQ(groundLog->events, (std::vector<std::string>{"collision-enter:Crate"}));
  EXPECT_EQ(groundLog->other, crate->transform());
  EXPECT_EQ(footLog->events, (std::vector<std::string>{"collision-enter:Ground"}));
}

// A static collider is matched to its transform only when the transform moved: each move between
// steps must show, a move back to where it was included.
TEST_F(PhysicsTest, AStaticColliderMovedByItsTransformBlocksWhereItIsNow) {
  struct Case {
    const char* name;
    float startX;
    std::function<void(Transform* wall)> move;
    bool blocks;
  };
  const std::vector<Case> cases = {
      {"left in the path", 0, [](Transform*) {}, true},
      {"moved into the path", 5, [](Transform* w) { w->SetPosition({0, 0, 3}); }, true},
      {"moved out of the path", 0, [](Transform* w) { w->SetPosition({5, 0, 3}); }, false},
      {"moved out and back", 0, [](Transform* w) {
         // The step in between makes the world take up the outside position. Without it the wall
         // would be back before anyone looked, and the return move would go untested.
         w->SetPosition({5, 0, 3});
         Physics::Simulate(0.02f);
         w->SetPosition({0, 0, 3});
       }, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Player::Reset();
    Physics::Reset();
    SceneObject* wall = Make("Wall", {c.startX, 0, 3}, "Wall");
    wall->AddComponent<BoxCollider>()->SetSize({2, 2, 0.2f});
    Rigidbody* ball = Ball({0, 0, 0});
    ball->SetUseGravity(false);
    auto* log = ball->sceneObject()->AddComponent<ContactLog>();
    // Lets the world record the wall at its starting place first, so that the move afterwards has
    // something to correct.
    Physics::Simulate(0.02f);
    c.move(wall->transform());
    ball->SetVelocity({0, 0, 5});
    // At 5 units per second the ball covers 0.1 per step, 6 in all. The wall's near face is at z
    // 2.9, so a blocked ball stops with its centre near 2.4, while a free one ends near 6.
    for (int i = 0; i < 60; ++i) Physics::Simulate(0.02f);
    if (c.blocks) {
      EXPECT_LT(ball->transform()->position().z, 2.5f);
      // front() on an empty list is undefined, so an empty string stands in and the comparison
      // fails cleanly.
      EXPECT_EQ(log->events.empty() ? "" : log->events.front(), "collision-enter:Wall");
    } else {
      EXPECT_GT(ball->transform()->position().z, 5.0f);
      EXPECT_TRUE(log->events.empty());
    }
  }
}

// The bodies are stepped from a list made when the world is matched to the scenes; a body that
// leaves must leave that list too.
TEST_F(PhysicsTest, BodiesThatLeaveBetweenStepsLeaveTheOthersStepping) {
  Rigidbody* removed = Ball({0, 10, 0});
  Rigidbody* hidden = Ball({3, 10, 0});
  Rigidbody* shapeless = Ball({6, 10, 0});
  Rigidbody* falling = Ball({9, 10, 0});
  // Builds the list of bodies to step; the three removals below then happen while that list is in
  // use.
  Physics::Simulate(0.02f);
  removed->sceneObject()->DestroyComponent(removed);
  hidden->sceneObject()->SetActive(false);
  // Losing the collider does not take the body away: it has no shape but must go on falling.
  shapeless->sceneObject()->DestroyComponent(shapeless->sceneObject()->Get<SphereCollider>());
  // All four started at y 10 and fell through the same single step, so this one height serves as
  // the reference for each of them.
  const float before = falling->transform()->position().y;
  // Steps 2 to 11 add g * dt^2 * (2 + ... + 11) = 0.003924 * 65, about 0.26, well past the 0.1
  // asked for.
  for (int i = 0; i < 10; ++i) Physics::Simulate(0.02f);
  EXPECT_LT(falling->transform()->position().y, before - 0.1f);
  EXPECT_LT(shapeless->transform()->position().y, before - 0.1f);
  EXPECT_FLOAT_EQ(hidden->transform()->position().y, before);
}

// The owner is found by walking up from the collider's object. No step runs here, so the answer
// must be right as soon as a component is added or removed.
TEST_F(PhysicsTest, AColliderBelongsToTheNearestBodyOnItsObjectOrAbove) {
  SceneObject* outer = Make("Outer", {0, 0, 0});
  Rigidbody* outerBody = outer->AddComponent<Rigidbody>();
  SceneObject* inner = SceneLoader::CreateSceneObject("Inner", outer->transform());
  inner->AddComponent<ContactLog>();
  Rigidbody* innerBody = inner->AddComponent<Rigidbody>();
  SceneObject* below = SceneLoader::CreateSceneObject("Below", inner->transform());
  SceneObject* alone = Make("Alone", {5, 0, 0});

  EXPECT_EQ(outer->AddComponent<SphereCollider>()->attachedRigidbody(), outerBody);
  EXPECT_EQ(inner->AddComponent<BoxCollider>()->attachedRigidbody(), innerBody);
  EXPECT_EQ(below->AddComponent<SphereCollider>()->attachedRigidbody(), innerBody);
  EXPECT_EQ(alone->AddComponent<SphereCollider>()->attachedRigidbody(), nullptr);
  // With the inner body gone, the search from Below passes through Inner and ends at the outer
  // body, without the collider being added again.
  inner->DestroyComponent(innerBody);
  EXPECT_EQ(below->Get<SphereCollider>()->attachedRigidbody(), outerBody);
}

// Positions are compared for exact equality, with no tolerance. Anything that varies between runs,
// such as an order based on addresses or state surviving the reset, can show up here, because a
// pile of colliding balls magnifies tiny differences.
TEST_F(PhysicsTest, ARunRepeatsExactlyAfterAReset) {
  auto run = [] {
    Ground(0);
    std::vector<Rigidbody*> balls;
    // Heights differ by 1.1, more than a ball's diameter of 1, so none overlap at the start; the
    // small x and z offsets make the pile topple instead of stacking straight.
    for (int i = 0; i < 6; ++i) balls.push_back(Ball({0.3f * (i % 2), 1.0f + 1.1f * i, 0.2f * (i % 3)}));
    balls[2]->AddTorque({0, 0, 3}, ForceKind::Impulse);
    Player::RunFor(2.0);
    std::vector<glm::vec3> end;
    for (auto* b : balls) end.push_back(b->transform()->position());
    return end;
  };
  const auto first = run();
  Player::Reset();
  Physics::Reset();
  EXPECT_EQ(run(), first);
}

// The gap between surfaces is 0.2 at first. The pusher advances 0.04 per step to z 1.0, and as the
// centres must stay about 1 apart, the other ball ends near 2.0 or beyond.
TEST_F(PhysicsTest, KinematicBodyPushesDynamicOne) {
  Rigidbody* pusher = Ball({0, 0, 0});
  pusher->SetIsKinematic(true);
  Rigidbody* pushed = Ball({0, 0, 1.2f});
  pushed->SetUseGravity(false);
  for (int i = 1; i <= 25; ++i) {
    pusher->MovePosition({0, 0, i * 0.04f});
    Physics::Simulate(0.02f);
  }
  // The pusher reaches its target exactly; contact with the dynamic ball must not hold it back.
  EXPECT_FLOAT_EQ(pusher->transform()->position().z, 1.0f);
  EXPECT_GT(pushed->transform()->position().z, 1.9f);
}

TEST_F(PhysicsTest, RaycastHonoursLayerMaskDistanceAndInactiveObjects) {
  LayerMask::SetLayerName(8, "Success");
  LayerMask::SetLayerName(9, "Fail");
  SceneObject* first = Make("First", {0, 0, 5});
  first->AddComponent<BoxCollider>();
  first->SetLayer(LayerMask::NameToLayer("Success"));
  SceneObject* second = Make("Second", {0, 0, 10});
  second->AddComponent<CapsuleCollider>();
  second->SetLayer(9);

  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.sceneObject(), first);
  // The default box reaches 0.5 from its centre at z 5, so the ray meets it at 4.5 with the normal
  // facing back along the ray.
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1, 1e-3f);

  // The box is nearer but its layer is masked out, so it must be passed through, not merely
  // refused as a result.
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 15, LayerMask::GetMask({"Fail"})));
  EXPECT_EQ(hit.sceneObject(), second);
  EXPECT_NEAR(hit.point.z, 9.5f, 1e-3f);

  // A range of 4.0 ends before the face at 4.5. The next call has range enough, but its mask names
  // layer 3, where neither object lies.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 4.0f));
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, 1 << 3));
  EXPECT_EQ(Physics::RaycastAll({0, 0, 0}, {0, 0, 1}).size(), 2u);

  first->SetActive(false);
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.sceneObject(), second);
  // Switching off the component alone is enough to hide it from rays; its object stays active.
  second->Get<CapsuleCollider>()->SetEnabled(false);
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
}

TEST_F(PhysicsTest, RaycastFollowsMovedTransformsAndCanSkipTriggers) {
  SceneObject* target = Make("Target", {0, 0, 5});
  target->AddComponent<SphereCollider>()->SetIsTrigger(true);
  RaycastHit hit;
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  // Triggers are hit by default, as the cast above shows, and are left out only when the caller
  // asks for it.
  EXPECT_FALSE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, 100.0f, Physics::DefaultRaycastLayers,
                                QueryTriggerInteraction::Ignore));
  // No step runs before the next cast, so queries have to pick up the new position themselves: 20
  // - 0.5 = 19.5.
  target->transform()->SetPosition({0, 0, 20});
  ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 19.5f, 1e-3f);
}

// Query objects are moved only when their collider's pose changed: every way a pose changes between
// two queries (or between a step and a query) must show, a move back to an earlier pose included.
TEST_F(PhysicsTest, QueriesFollowEveryWayAColliderMoves) {
  struct Case {
    const char* name;
    std::function<void(SceneObject* wall, SceneObject* holder)> move;
    bool hitAfter;
    float distanceAfter;  // when hit
  };
  const std::vector<Case> cases = {
      {"moved", [](SceneObject* w, SceneObject*) { w->transform()->SetPosition({0, 0, 8}); }, true, 7.95f},
      {"holder moved", [](SceneObject*, SceneObject* h) { h->transform()->SetPosition({0, 0, 2}); }, true, 6.95f},
      {"turned aside", [](SceneObject* w, SceneObject*) { w->transform()->SetEulerAngles({0, 90, 0}); }, false, 0},
      {"moved and back", [](SceneObject* w, SceneObject*) {
         w->transform()->SetPosition({0, 0, 8});
         Physics::Simulate(0.02f);
         // A cast at the middle position makes the query side take up z 8, so going back to 5 is a
         // real change for it. A failed ASSERT here leaves the lambda only, not the test.
         ASSERT_TRUE(Physics::Raycast({0.2f, 0, 0}, {0, 0, 1}));
         w->transform()->SetPosition({0, 0, 5});
       }, true, 4.95f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Player::Reset();
    Physics::Reset();
    SceneObject* holder = Make("Holder", {0, 0, 0});
    SceneObject* wall = Make("Wall", {0, 0, 5});
    // Parented so that moving the holder moves the wall without touching the wall's own local
    // position: holder at 2 and wall at 5 give 7, minus 0.05 for half the thickness.
    wall->transform()->SetParent(holder->transform());
    wall->AddComponent<BoxCollider>()->SetSize({0.6f, 1, 0.1f});  // thin: turned aside, the ray misses it
    Physics::Simulate(0.02f);
    RaycastHit hit;
    // The ray runs at x 0.2, inside the wall's half width of 0.3. Turned by 90 degrees, the wall
    // reaches just 0.05 to each side, so the ray goes past.
    ASSERT_TRUE(Physics::Raycast({0.2f, 0, 0}, {0, 0, 1}, hit));
    ASSERT_NEAR(hit.distance, 4.95f, 1e-3f);
    c.move(wall, holder);
    const bool hitAfter = Physics::Raycast({0.2f, 0, 0}, {0, 0, 1}, hit);
    EXPECT_EQ(hitAfter, c.hitAfter);
    // The distance means something only when a hit was both expected and found; a mismatch is
    // already reported above.
    if (hitAfter && c.hitAfter) {
      EXPECT_NEAR(hit.distance, c.distanceAfter, 1e-3f);
    }
  }
}

// The world is matched to the scenes only when something it is built from changed; each such change
// made between two queries must show in the second.
TEST_F(PhysicsTest, EveryChangeBetweenQueriesShowsInTheNext) {
  struct Case {
    const char* name;
    std::function<void(SceneObject* target, SphereCollider* sphere)> change;
    bool hitAfter;
    float distanceAfter;  // when hit
  };
  // Distances are the sphere's centre minus its scaled radius: scale 2 gives 5 - 1 = 4, radius 1.5
  // gives 5 - 1.5 = 3.5. The row with no change shows that repeating a query is itself harmless.
  const std::vector<Case> cases = {
      {"nothing", [](SceneObject*, SphereCollider*) {}, true, 4.5f},
      {"scaled", [](SceneObject* t, SphereCollider*) { t->transform()->SetLocalScale(glm::vec3(2)); }, true, 4.0f},
      {"parent scaled", [](SceneObject* t, SphereCollider*) {
         // Scaling the parent from the origin moves the target as well as enlarging it: z 15 less
         // radius 1.5 gives 13.5.
         SceneObject* parent = SceneLoader::CreateSceneObject("Parent");
         t->transform()->SetParent(parent->transform());
         parent->transform()->SetLocalScale(glm::vec3(3));  // the target now sits at z 15, radius 1.5
       }, true, 13.5f},
      {"radius", [](SceneObject*, SphereCollider* s) { s->SetRadius(1.5f); }, true, 3.5f},
      {"made a trigger", [](SceneObject*, SphereCollider* s) { s->SetIsTrigger(true); }, false, 0},
      {"deactivated", [](SceneObject* t, SphereCollider*) { t->SetActive(false); }, false, 0},
      {"collider disabled", [](SceneObject*, SphereCollider* s) { s->SetEnabled(false); }, false, 0},
      {"collider destroyed", [](SceneObject* t, SphereCollider* s) { t->DestroyComponent(s); }, false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Player::Reset();
    Physics::Reset();
    SceneObject* target = Make("Target", {0, 0, 5});
    auto* sphere = target->AddComponent<SphereCollider>();
    RaycastHit hit;
    // This first cast makes the world match the scene, so each change below hits a world that is
    // already built. Triggers are ignored in both casts, which is why turning the sphere into one
    // makes it disappear.
    ASSERT_TRUE(Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, Physics::DefaultRaycastLayers,
                                 QueryTriggerInteraction::Ignore));
    ASSERT_NEAR(hit.distance, 4.5f, 1e-3f);
    c.change(target, sphere);
    const bool hitAfter = Physics::Raycast({0, 0, 0}, {0, 0, 1}, hit, 100.0f, Physics::DefaultRaycastLayers,
                                           QueryTriggerInteraction::Ignore);
    EXPECT_EQ(hitAfter, c.hitAfter);
    if (hitAfter && c.hitAfter) {
      EXPECT_NEAR(hit.distance, c.distanceAfter, 1e-3f);
    }
  }
}

// What counts is the nearest surface, not the centre: Touching is centred at 2.2, outside the
// radius, but still found. Away comes no closer than 3.5.
TEST_F(PhysicsTest, OverlapSphereFindsTouchingCollidersOnMaskedLayers) {
  SceneObject* inside = Make("Inside", {0.5f, 0, 0});
  inside->AddComponent<SphereCollider>();
  SceneObject* touching = Make("Touching", {2.2f, 0, 0});
  touching->AddComponent<BoxCollider>();  // face at x 1.7, inside a radius of 2
  SceneObject* away = Make("Away", {4, 0, 0});
  away->AddComponent<SphereCollider>();
  SceneObject* otherLayer = Make("OtherLayer", {0, 1, 0});
  otherLayer->AddComponent<SphereCollider>();
  otherLayer->SetLayer(10);

  auto all = Physics::OverlapSphere({0, 0, 0}, 2);
  ASSERT_EQ(all.size(), 3u);
  // Results are expected in the order the objects were made, not by distance.
  EXPECT_EQ(all[0]->sceneObject(), inside);
  EXPECT_EQ(all[1]->sceneObject(), touching);
  EXPECT_EQ(all[2]->sceneObject(), otherLayer);
  auto masked = Physics::OverlapSphere({0, 0, 0}, 2, 1 << 10);
  ASSERT_EQ(masked.size(), 1u);
  EXPECT_EQ(masked[0]->sceneObject(), otherLayer);
}

TEST_F(PhysicsTest, LayerNamesAndMasks) {
  EXPECT_EQ(LayerMask::NameToLayer("Default"), 0);
  EXPECT_EQ(LayerMask::NameToLayer("NoRays"), 2);
  EXPECT_EQ(LayerMask::NameToLayer("Nope"), -1);
  LayerMask::SetLayerName(12, "Cam");
  // An unknown name adds no bit, although NameToLayer answers -1 for it; shifting by that -1 would
  // be undefined. The result is 1 + 4096 = 4097.
  EXPECT_EQ(LayerMask::GetMask({"Default", "Cam", "Nope"}), 1 | 1 << 12);
  Physics::Reset();
  // Reset forgets names added at run time, so tests cannot leak layer names into each other.
  EXPECT_EQ(LayerMask::NameToLayer("Cam"), -1);
}

}  // namespace
