#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include "Platform/Loop/Player.h"
#include "Platform/Physics/SphereCollider.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Primitive.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Scene/Transform.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Platform/Window/DrawList.h"

using namespace Platform;
using namespace Platform::WindowDetail;

namespace {

class DrawListTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Player::Reset();
    Camera::SetScreenSize(1080, 1920);
    auto* cameraObject = SceneLoader::CreateSceneObject("Camera");
    cameraObject->SetTag("MainCamera");
    camera = cameraObject->AddComponent<Camera>();
    cameraObject->transform()->SetPosition({0, 2, -10});
  }
  void TearDown() override { Player::Reset(); }

  SceneObject* Solid(const std::string& name, Color color, glm::vec3 at) {
    auto* object = SceneLoader::CreateSceneObject(name);
    object->transform()->SetPosition(at);
    auto material = Material::Create();
    material->SetColor(color);
    object->AddComponent<MeshRenderer>()->SetSharedMaterial(material);
    return object;
  }

  const SolidItem* Find(const DrawList& list, const std::string& name) {
    for (const auto& s : list.solids) {
      if (s.object == name) return &s;
    }
    return nullptr;
  }

  Camera* camera = nullptr;
};

TEST_F(DrawListTest, TheProjectionLandsWhereTheCameraSaysAPointIs) {
  const glm::mat4 viewProjection = ProjectionMatrix(*camera) * ViewMatrix(*camera);
  for (glm::vec3 world : {glm::vec3(0, 0, 0), glm::vec3(3, -1, 5), glm::vec3(-2, 4, 20)}) {
    const glm::vec4 clip = viewProjection * glm::vec4(world, 1);
    const glm::vec3 ndc = glm::vec3(clip) / clip.w;
    const glm::vec3 screen = camera->WorldToScreenPoint(world);
    EXPECT_NEAR((ndc.x + 1) * 0.5f * 1080, screen.x, 0.5f);
    EXPECT_NEAR((ndc.y + 1) * 0.5f * 1920, screen.y, 0.5f);
    EXPECT_GT(ndc.z, -1);
    EXPECT_LT(ndc.z, 1);
  }
}

TEST_F(DrawListTest, ShapesComeFromThePrimitiveElseTheColliderAndOnlyLiveObjectsAreDrawn) {
  auto* ball = Solid("Ball", Color::red(), {0, 0, 0});
  ball->AddComponent<SphereCollider>()->SetRadius(2);
  auto* sign = Solid("Sign", Color::blue(), {1, 0, 0});
  sign->AddComponent<Primitive>()->Set(PrimitiveShape::Quad, {2, 3, 0});
  auto* hidden = Solid("Hidden", Color::green(), {0, 0, 0});
  hidden->SetActive(false);
  auto* marker = SceneLoader::CreateSceneObject("Marker");  // a primitive and no renderer: its own colour
  marker->AddComponent<Primitive>()->SetColor(Color::yellow());

  const DrawList list = Gather();
  ASSERT_TRUE(list.hasCamera);
  const SolidItem* ballItem = Find(list, "Ball");
  ASSERT_NE(ballItem, nullptr);
  EXPECT_EQ(ballItem->solid, Solid::Sphere);
  EXPECT_NEAR(ballItem->model[0][0], 4.0f, 1e-5f);  // diameter of a radius-2 sphere
  EXPECT_EQ(ballItem->color, Color::red());
  const SolidItem* signItem = Find(list, "Sign");
  ASSERT_NE(signItem, nullptr);
  EXPECT_EQ(signItem->solid, Solid::Quad);
  EXPECT_EQ(Find(list, "Hidden"), nullptr);
  ASSERT_NE(Find(list, "Marker"), nullptr);
  EXPECT_EQ(Find(list, "Marker")->color, Color::yellow());
  EXPECT_EQ(Find(list, "Camera"), nullptr);
}

TEST_F(DrawListTest, ACapsuleIsABodyAndTwoEndsAlongItsAxis) {
  auto* pill = SceneLoader::CreateSceneObject("Pill");
  pill->AddComponent<MeshRenderer>();
  pill->AddComponent<Primitive>()->Set(PrimitiveShape::Capsule, {1, 3, 1});
  const DrawList list = Gather();
  int cylinders = 0, spheres = 0;
  for (const auto& s : list.solids) {
    if (s.object != "Pill") continue;
    cylinders += s.solid == Solid::Cylinder;
    spheres += s.solid == Solid::Sphere;
  }
  EXPECT_EQ(cylinders, 1);
  EXPECT_EQ(spheres, 2);
}

TEST_F(DrawListTest, UiIsDrawnInHierarchyOrderScaledAboutItsPivotAndHiddenWhenInactiveOrAtScaleZero) {
  auto* panel = UI::CreateElement("Panel");
  panel->SetSizeDelta({400, 200});
  panel->sceneObject()->AddComponent<UI::Image>()->SetColor({1, 1, 1, 1});
  auto* label = UI::CreateElement("Label", panel);
  label->SetSizeDelta({200, 50});
  label->sceneObject()->AddComponent<UI::Text>()->SetText("<color=#FF0000FF>Hi</color>");
  auto* gone = UI::CreateElement("Gone");
  gone->sceneObject()->AddComponent<UI::Image>();
  gone->transform()->SetLocalScale(glm::vec3(0));
  auto* off = UI::CreateElement("Off");
  off->sceneObject()->AddComponent<UI::Image>();
  off->sceneObject()->SetActive(false);

  panel->transform()->SetLocalScale({0.5f, 0.5f, 1});
  const DrawList list = Gather();
  ASSERT_EQ(list.ui.size(), 2u);
  ASSERT_TRUE(list.ui[0].rect);
  EXPECT_EQ(list.ui[0].rect->object, "Panel");
  EXPECT_FLOAT_EQ(list.ui[0].rect->rect.width, 200);  // 400 at half scale
  EXPECT_FLOAT_EQ(list.ui[0].rect->rect.center().x, 540);
  ASSERT_TRUE(list.ui[1].text);
  EXPECT_EQ(list.ui[1].text->text, "Hi");
  EXPECT_FLOAT_EQ(list.ui[1].text->rect.width, 100);  // the parent's scale applies to the child
  EXPECT_EQ(list.ui[1].text->fontSize, 7);
}

}  // namespace
