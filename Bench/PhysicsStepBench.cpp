// What one physics step and one pointer ray cost in scenes shaped like two of the levels: a ride
// ringed by static walls with a crowd of bodies, each with a trigger sensor on a child, running
// about and pushing each other; and a board of several hundred static boxes hit by two rays a frame.
// Each iteration is one fixed step and the frame's rays.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "Platform/Loop/Player.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/CapsuleCollider.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Physics/SphereCollider.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/SceneLoader.h"

namespace {

using namespace Platform;

// Seconds per fixed step, so 50 steps make one simulated second.
constexpr float kStep = 0.02f;

// Player and physics state is process-wide, so each benchmark calls this first to start from an
// empty scene and last to leave nothing for the next.
void Fresh() {
  Player::Reset();
  Physics::Reset();
}

// With gravity off and height frozen, the body stays at its level without any floor collider, and
// frozen rotation keeps it upright when others push it.
Rigidbody* FloorBody(SceneObject* object) {
  auto* body = object->AddComponent<Rigidbody>();
  body->SetUseGravity(false);
  body->SetConstraints(RigidbodyConstraints::FreezeRotation | RigidbodyConstraints::FreezePositionY);
  return body;
}

// The sphere sits on a child, so it follows its owner, and as a trigger it reports overlaps
// without pushing anything.
void Sensor(SceneObject* owner, float radius) {
  SceneObject* sensor = SceneLoader::CreateSceneObject("Sensor", owner->transform());
  auto* sphere = sensor->AddComponent<SphereCollider>();
  sphere->SetRadius(radius);
  sphere->SetIsTrigger(true);
}

void Ride(benchmark::State& state) {
  Fresh();
  SceneObject* ride = SceneLoader::CreateSceneObject("Ride");
  constexpr int kWalls = 32;
  constexpr float kEdge = 8.0f;
  for (int i = 0; i < kWalls; ++i) {
    const float degrees = 360.0f * static_cast<float>(i) / kWalls;
    SceneObject* wall = SceneLoader::CreateSceneObject("Edge " + std::to_string(i), ride->transform());
    wall->transform()->SetLocalPosition(
        {std::sin(glm::radians(degrees)) * kEdge, 0.5f, std::cos(glm::radians(degrees)) * kEdge});
    wall->transform()->SetLocalEulerAngles({0, degrees, 0});
    // The width is the arc each wall covers plus a margin: 2 * pi * 8 / 32 is about 1.57, and 0.2
    // more makes neighbours overlap so that nobody slips through a gap.
    wall->AddComponent<BoxCollider>()->SetSize({2 * glm::pi<float>() * kEdge / kWalls + 0.2f, 3, 0.5f});
  }
  SceneObject* player = SceneLoader::CreateSceneObject("Player");
  Rigidbody* playerBody = FloorBody(player);
  player->AddComponent<SphereCollider>()->SetRadius(0.4f);
  Sensor(player, 1.0f);
  std::vector<Rigidbody*> people;
  for (int i = 0; i < 25; ++i) {
    SceneObject* person = SceneLoader::CreateSceneObject("Person " + std::to_string(i), ride->transform());
    // Steps of 2.4 radians, about 137.5 degrees, with radii cycling from 1.5 to 5.5 spread the
    // crowd out well inside the walls at radius 8.
    const float a = static_cast<float>(i) * 2.4f;
    const float r = 1.5f + static_cast<float>(i % 5);
    person->transform()->SetLocalPosition({std::cos(a) * r, 0, std::sin(a) * r});
    Rigidbody* body = FloorBody(person);
    body->SetDrag(5);
    auto* capsule = person->AddComponent<CapsuleCollider>();
    capsule->SetRadius(0.35f);
    capsule->SetHeight(1.8f);
    Sensor(person, 0.8f);
    people.push_back(body);
  }
  // One untimed step, so the first-step work on the new bodies stays out of the figures.
  Physics::Simulate(kStep);

  int step = 0;
  RaycastHit hit;
  for (auto _ : state) {
    const float t = static_cast<float>(step++) * kStep;
    // Leaders run at changing headings; every third person is walked by its transform instead.
    for (std::size_t i = 0; i < people.size(); ++i) {
      const float heading = t * 0.7f + static_cast<float>(i);
      const glm::vec3 towards(std::cos(heading), 0, std::sin(heading));
      if (i % 3 == 0) {
        Transform* tr = people[i]->transform();
        // A blend of 98% old position and 2% unit heading, so the walked person is drawn towards
        // the middle and cannot wander off however long the benchmark runs.
        tr->SetPosition(tr->position() * 0.98f + towards * 0.02f);
      } else {
        people[i]->SetVelocity(towards * 3.0f);
      }
    }
    playerBody->SetVelocity(glm::vec3(std::cos(t), 0, std::sin(t)) * 4.0f);
    Physics::Simulate(kStep);
    // From height 20 and z -10, the ray meets the ground plane at the ride's centre after about
    // 22.4 units, well within its reach of 100.
    benchmark::DoNotOptimize(Physics::Raycast({0, 20, -10}, glm::vec3(0, -2, 1), hit, 100.0f));
  }
  Fresh();
}
BENCHMARK(Ride)->Unit(benchmark::kMicrosecond);

void Board(benchmark::State& state) {
  Fresh();
  SceneObject* board = SceneLoader::CreateSceneObject("Board");
  constexpr int kSide = 24;
  for (int x = 0; x < kSide; ++x) {
    for (int z = 0; z < kSide; ++z) {
      SceneObject* cell = SceneLoader::CreateSceneObject("Cell", board->transform());
      // Spacing equals box size, so the 24 by 24 cells form a closed surface of 576 boxes with
      // centres from 0 to 4.6.
      cell->transform()->SetLocalPosition({static_cast<float>(x) * 0.2f, 0, static_cast<float>(z) * 0.2f});
      cell->AddComponent<BoxCollider>()->SetSize({0.2f, 0.05f, 0.2f});
      // Cells and points use different layers so that each ray below can be limited to one kind by
      // its mask.
      cell->SetLayer(9);
    }
  }
  for (int i = 0; i < 12; ++i) {
    SceneObject* point = SceneLoader::CreateSceneObject("Point", board->transform());
    point->transform()->SetLocalPosition({static_cast<float>(i) * 0.4f, 0.05f, 2.4f});
    point->AddComponent<SphereCollider>()->SetRadius(0.1f);
    point->SetLayer(8);
  }
  Physics::Simulate(kStep);

  int step = 0;
  for (auto _ : state) {
    const float t = static_cast<float>(step++) * kStep;
    // The pen circles at radius 2 around (2.4, 2.4), so x and z run from 0.4 to 4.4 and it is
    // always above the board.
    const glm::vec3 pen(2.4f + 2 * std::cos(t), 5, 2.4f + 2 * std::sin(t));
    Physics::Simulate(kStep);
    benchmark::DoNotOptimize(Physics::Raycast(pen, {0, -1, 0}, 15.0f, 1 << 9));
    // This ray sees only the points, which lie in one row at z 2.4, so for most of the circle it
    // measures a miss, while the ray before it hits a cell.
    benchmark::DoNotOptimize(Physics::Raycast(pen, {0, -1, 0}, 15.0f, 1 << 8));
  }
  Fresh();
}
BENCHMARK(Board)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
