/*
 * Checks how a camera brain picks one of several virtual cameras and moves the real camera to it.
 * The fixture puts Camera and CameraBrain on one object, so the brain's own transform is the
 * position under test. Changes to priority, activity or target take effect when a frame runs,
 * which is why a Step or RunFor comes between a change and its check. Blends follow scaled time
 * and are measured against the fixed 0.1 s frame.
 */
#include <gtest/gtest.h>

#include <glm/geometric.hpp>

#include "Platform/Loop/Player.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/CameraBrain.h"
#include "Platform/Render/VirtualCamera.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Time/Time.h"

using namespace Platform;

namespace {

// Compares by component with a tolerance, since blended and rotated values carry float rounding.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class VirtualCameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Player::Reset();
    Player::SetFrameDelta(0.1f);
    auto* object = SceneLoader::CreateSceneObject("Main Camera");
    object->SetTag("MainCamera");
    object->AddComponent<Camera>();
    brain = object->AddComponent<CameraBrain>();
  }
  void TearDown() override { Player::Reset(); }

  VirtualCamera* MakeVirtual(const std::string& name, const glm::vec3& position, int priority) {
    auto* object = SceneLoader::CreateSceneObject(name);
    object->transform()->SetPosition(position);
    auto* v = object->AddComponent<VirtualCamera>();
    v->SetPriority(priority);
    return v;
  }
  glm::vec3 CameraPosition() const { return brain->transform()->position(); }

  CameraBrain* brain = nullptr;
};

TEST_F(VirtualCameraTest, HighestPriorityIsLiveAndAPriorityChangeCuts) {
  // With a blend time of 0 a switch is complete after a single Step.
  brain->SetDefaultBlendTime(0);
  VirtualCamera* start = MakeVirtual("Start", {0, 5, -5}, 20);
  VirtualCamera* game = MakeVirtual("Game", {0, 2, 0}, 10);
  Player::Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), start);
  ExpectNear(CameraPosition(), {0, 5, -5});

  game->SetPriority(25);
  Player::Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), game);
  ExpectNear(CameraPosition(), {0, 2, 0});

  // Without the live one the next in priority takes over; on a tie the one enabled last wins.
  game->sceneObject()->SetActive(false);
  // Start and Late both have priority 20; Late was enabled last and so wins.
  VirtualCamera* late = MakeVirtual("Late", {9, 9, 9}, 20);
  Player::Step();
  EXPECT_EQ(brain->ActiveVirtualCamera(), late);
}

TEST_F(VirtualCameraTest, BlendMovesOverTheDefaultBlendTimeAndStopsWithTimeScale) {
  brain->SetDefaultBlendTime(1.0f);
  brain->SetDefaultBlendCurve(BlendCurve::Linear);
  MakeVirtual("A", {0, 0, 0}, 20);
  VirtualCamera* b = MakeVirtual("B", {10, 0, 0}, 10);
  Player::Step();
  ExpectNear(CameraPosition(), {0, 0, 0});  // the first live camera is a cut

  b->SetPriority(30);
  // The switch frame itself moves nothing, so the 0.5 s that follow are the whole blend progress.
  Player::Step();  // the blend starts where the camera was
  EXPECT_TRUE(brain->IsBlending());
  ExpectNear(CameraPosition(), {0, 0, 0});
  Player::RunFor(0.5);
  // Half of a linear 1 s blend from x = 0 to x = 10 is x = 5.
  ExpectNear(CameraPosition(), {5, 0, 0}, 1e-3f);

  Time::SetTimeScale(0);
  Player::RunFor(1.0);
  ExpectNear(CameraPosition(), {5, 0, 0}, 1e-3f);
  Time::SetTimeScale(1);
  // 0.5 s of the blend remain after the pause, so 0.6 s carries it past its end.
  Player::RunFor(0.6);
  EXPECT_FALSE(brain->IsBlending());
  ExpectNear(CameraPosition(), {10, 0, 0});
}

TEST_F(VirtualCameraTest, FollowOffsetAndLookAtPlaceTheCamera) {
  brain->SetDefaultBlendTime(0);
  auto* player = SceneLoader::CreateSceneObject("Player")->transform();
  player->SetPosition({4, 0, 7});
  VirtualCamera* v = MakeVirtual("Follow", {0, 0, 0}, 10);
  v->SetFollow(player);
  v->SetLookAt(player);
  v->SetFollowOffset({0, 3, -4});
  Player::Step();
  // The offset is added to the target: {4, 0, 7} + {0, 3, -4} = {4, 3, 3}.
  ExpectNear(CameraPosition(), {4, 3, 3});
  // From {4, 3, 3} to the player at {4, 0, 7} the direction is {0, -3, 4}, normalized.
  ExpectNear(brain->transform()->forward(), glm::normalize(glm::vec3(0, -3, 4)));
  // Following moves the virtual camera's own transform too, not just the real camera.
  ExpectNear(v->transform()->position(), {4, 3, 3});

  player->SetPosition({4, 0, 20});
  Player::Step();
  ExpectNear(CameraPosition(), {4, 3, 16});
}

}  // namespace
