/*
 * Checks the camera's conversions between screen and world, and the lookup of cameras in the
 * scene. The conversion tests set a pose and compare rays and points with values from trigonometry
 * or with their own inverse. The lookup tests change tags, active state and lifetime, then ask
 * again for the main camera. The screen size is shared by all cameras, so the fixture restores it
 * together with the scene.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include "Platform/Loop/Player.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Plane.h"
#include "Platform/Scene/SceneLoader.h"

using namespace Platform;

namespace {

// Compares each component separately, so a failure names the axis that is off.
void ExpectNear(const glm::vec3& actual, const glm::vec3& expected, float tolerance) {
  EXPECT_NEAR(actual.x, expected.x, tolerance);
  EXPECT_NEAR(actual.y, expected.y, tolerance);
  EXPECT_NEAR(actual.z, expected.z, tolerance);
}

class CameraTest : public ::testing::Test {
 protected:
  // The expected pixels, such as the centre at (540, 960), assume this size of 1080 by 1920; a
  // test that changes it relies on the fixture to put it back.
  void SetUp() override {
    Player::Reset();
    Camera::SetScreenSize(1080, 1920);
  }
  void TearDown() override {
    Player::Reset();
    Camera::SetScreenSize(1080, 1920);
  }

  // An empty tag gives a camera that main() must pass over.
  Camera* MakeCamera(const std::string& name, const std::string& tag = "") {
    auto* object = SceneLoader::CreateSceneObject(name);
    object->SetTag(tag);
    return object->AddComponent<Camera>();
  }
};

TEST_F(CameraTest, KnownRays) {
  Camera* camera = MakeCamera("Cam");
  camera->transform()->SetPosition({0, 1, -10});
  // Half of the default vertical field of view of 60 degrees. The horizontal half extent is this
  // times the aspect, about 0.577 * 0.5625 = 0.325.
  const float tanHalf = std::tan(glm::radians(30.0f));
  const float aspect = 1080.0f / 1920.0f;

  Ray centre = camera->ScreenPointToRay(glm::vec3(540, 960, 0));
  // Rays start on the near plane, not at the camera: 0.3 ahead of z -10 is -9.7.
  ExpectNear(centre.origin, {0, 1, -9.7f}, 1e-5f);
  ExpectNear(centre.direction, {0, 0, 1}, 1e-6f);

  // Bottom-left is the origin of the screen, top-right the far corner.
  Ray topRight = camera->ScreenPointToRay(glm::vec3(1080, 1920, 0));
  ExpectNear(topRight.direction, glm::normalize(glm::vec3(tanHalf * aspect, tanHalf, 1)), 1e-6f);
  Ray bottomLeft = camera->ScreenPointToRay(glm::vec2(0, 0));
  ExpectNear(bottomLeft.direction, glm::normalize(glm::vec3(-tanHalf * aspect, -tanHalf, 1)), 1e-6f);

  // Turned a quarter to the right, the camera looks along +X.
  camera->transform()->SetEulerAngles({0, 90, 0});
  ExpectNear(camera->ScreenPointToRay(glm::vec3(540, 960, 0)).direction, {1, 0, 0}, 1e-6f);
  EXPECT_LT(camera->ScreenPointToRay(glm::vec3(1080, 960, 0)).direction.z, 0.0f) << "screen right is camera right (-Z here)";
}

// A pose turned about all three axes, an unusual field of view and another screen shape are used
// together, so a swapped axis or a forgotten aspect cannot cancel out. Both far corners are among
// the pixels.
TEST_F(CameraTest, ScreenRaysAndProjectionAreInverses) {
  Camera* camera = MakeCamera("Cam");
  camera->transform()->SetPosition({3, 8, -6});
  camera->transform()->SetEulerAngles({35, -20, 5});
  camera->SetFieldOfView(47);
  Camera::SetScreenSize(1170, 2532);

  const glm::vec2 pixels[] = {{0, 0}, {1170, 2532}, {585, 1266}, {100, 2400}, {1000, 37}};
  const float depths[] = {0.5f, 7, 120};
  for (const auto& pixel : pixels) {
    const Ray ray = camera->ScreenPointToRay(pixel);
    for (float distance : depths) {
      // The distance runs along the ray from its start, while screen.z is the depth along the view
      // direction. They differ away from the centre, so the way back has to use screen.z.
      const glm::vec3 screen = camera->WorldToScreenPoint(ray.GetPoint(distance));
      EXPECT_NEAR(screen.x, pixel.x, 1e-2f);
      EXPECT_NEAR(screen.y, pixel.y, 1e-2f);
      EXPECT_GT(screen.z, 0.0f);
      // ScreenToWorldPoint at that depth gives back the same point on the ray.
      ExpectNear(camera->ScreenToWorldPoint(screen), ray.GetPoint(distance), 1e-3f);
    }
  }
}

TEST_F(CameraTest, DepthIsAlongTheViewDirectionAndNegativeBehind) {
  Camera* camera = MakeCamera("Cam");
  camera->transform()->SetPosition({0, 0, 0});
  EXPECT_FLOAT_EQ(camera->WorldToScreenPoint({0, 0, 12}).z, 12.0f);
  // This point is about 12.5 from the camera in a straight line, yet its depth is 12, the same as
  // for the point straight ahead.
  EXPECT_FLOAT_EQ(camera->WorldToScreenPoint({2, 3, 12}).z, 12.0f);
  EXPECT_LT(camera->WorldToScreenPoint({0, 0, -4}).z, 0.0f);
}

// From 10 up and 10 back, looking 45 degrees down, the centre ray meets the floor at the world
// origin. enter receives the distance along the ray, to be passed to GetPoint of that same ray.
TEST_F(CameraTest, PointerRayOntoAFloorPlane) {
  Camera* camera = MakeCamera("Cam");
  camera->transform()->SetPosition({0, 10, -10});
  camera->transform()->SetEulerAngles({45, 0, 0});
  const Plane floor(glm::vec3(0, 1, 0), glm::vec3(0));
  float enter = 0;
  ASSERT_TRUE(floor.Raycast(camera->ScreenPointToRay(glm::vec2(540, 960)), enter));
  ExpectNear(camera->ScreenPointToRay(glm::vec2(540, 960)).GetPoint(enter), {0, 0, 0}, 1e-4f);
  // A ray pointing away from the plane misses it.
  camera->transform()->SetEulerAngles({-45, 0, 0});
  EXPECT_FALSE(floor.Raycast(camera->ScreenPointToRay(glm::vec2(540, 960)), enter));
}

TEST_F(CameraTest, MainIsTheFirstLiveCameraTaggedMainCamera) {
  EXPECT_EQ(Camera::main(), nullptr);
  MakeCamera("NoTag");
  Camera* inactive = MakeCamera("Inactive", "MainCamera");
  inactive->sceneObject()->SetActive(false);
  Camera* disabled = MakeCamera("Disabled", "MainCamera");
  disabled->SetEnabled(false);
  EXPECT_EQ(Camera::main(), nullptr);

  Camera* first = MakeCamera("First", "MainCamera");
  Camera* second = MakeCamera("Second", "MainCamera");
  EXPECT_EQ(Camera::main(), first);
  // NoTag, First and Second are counted: this list ignores the tag but leaves out the inactive
  // object and the disabled component.
  EXPECT_EQ(Camera::allCameras().size(), 3u);

  first->sceneObject()->Destroy();
  // One frame runs after the destruction, so this checks the settled state; the next test covers
  // the time before any frame.
  Player::Step();
  EXPECT_EQ(Camera::main(), second);
}

// Lookups by type are kept between changes to the scenes; each change shows at once, with no frame
// in between.
TEST_F(CameraTest, LookupsByTypeSeeEachChangeAtOnce) {
  Camera* a = MakeCamera("A", "MainCamera");
  Camera* b = MakeCamera("B", "MainCamera");
  ASSERT_EQ(Camera::main(), a);
  ASSERT_EQ(SceneLoader::FindFirst<Camera>(), a);

  // Neither camera is added or removed here, so a stored main camera would go stale unless a tag
  // change is noticed too.
  a->sceneObject()->SetTag("");
  EXPECT_EQ(Camera::main(), b);
  a->sceneObject()->SetTag("MainCamera");
  EXPECT_EQ(Camera::main(), a);

  a->sceneObject()->SetActive(false);
  EXPECT_EQ(Camera::main(), b);
  EXPECT_EQ(SceneLoader::FindFirst<Camera>(), b);
  // Passing true includes inactive objects, so the first camera is found again although it is
  // switched off.
  EXPECT_EQ(SceneLoader::FindFirst<Camera>(true), a);
  a->sceneObject()->SetActive(true);
  EXPECT_EQ(SceneLoader::FindFirst<Camera>(), a);

  a->sceneObject()->DestroyComponent(a);
  EXPECT_EQ(Camera::main(), b);
  EXPECT_EQ(SceneLoader::FindFirst<Camera>(), b);
  Camera* c = MakeCamera("C", "MainCamera");
  // No Player::Step follows, so an object marked for destruction must vanish from lookups at once,
  // leaving c as the single camera.
  b->sceneObject()->Destroy();
  EXPECT_EQ(SceneLoader::FindFirst<Camera>(), c);
  EXPECT_EQ(Camera::allCameras(), std::vector<Camera*>{c});
}

}  // namespace
