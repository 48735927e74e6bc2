/*
 * Builds the basketball level in code from one BasketballSceneData and registers that builder
 * under the scene's name. The builder creates the objects, fills their public fields and wires
 * them to one another. Order matters where one object needs a pointer to another: the net comes
 * before the pool, the UI and particle before the manager, and the manager before the thrower. No
 * ball is created here: the pool receives a template and makes its copies in its own Start.
 */
#include "Levels/Basketball/BasketballScene.h"

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "Levels/Basketball/BallPointerEvents.h"
#include "Levels/Basketball/BasketballSceneData.h"
#include "Levels/Basketball/Pool/NetCloth.h"
#include "Levels/Basketball/Pool/ZQ_PoolSystem.h"
#include "Levels/Basketball/ZQ_Ball.h"
#include "Levels/Basketball/ZQ_GameManager.h"
#include "Levels/Basketball/ZQ_HoopCanvas.h"
#include "Levels/Basketball/ZQ_ThrowBall.h"
#include "Levels/Basketball/ZQ_UIManager.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Physics/SphereCollider.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Color.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Render/Primitive.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Runtime/Game/Levels/Common/MainCamera.h"

namespace Vorn::Game::Levels::ZQ::Basketball {
namespace {

using Platform::SceneObject;
using Platform::Scene;

std::shared_ptr<Platform::Material> MaterialOf(const std::string& name, const glm::vec4& colour) {
  auto material = Platform::Material::Create(name);
  material->SetColor(Platform::Color(colour));
  return material;
}

// Both anchors sit at the parent's top centre, so a negative y moves the text down. The box is 160
// high whatever the font size, so texts with the same x overlap if their y values differ by less.
Platform::UI::Text* CreateText(Scene& scene, const std::string& name, Platform::UI::RectTransform* parent,
                               glm::vec2 position, const std::string& text, int size) {
  Platform::UI::RectTransform* rect = Platform::UI::CreateElement(scene, name, parent);
  rect->SetAnchors({0.5f, 1}, {0.5f, 1});
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta({800, 160});
  auto* label = rect->sceneObject()->AddComponent<Platform::UI::Text>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetRaycastTarget(false);
  return label;
}

// One ball of the pool, at rest and kinematic until it is thrown.
Pool::ZQ_PoolData::Template BallTemplate(const BasketballSceneData& data) {
  std::vector<std::shared_ptr<Platform::Material>> materials;
  for (size_t i = 0; i < data.ballColors.size(); ++i) {
    materials.push_back(MaterialOf("Ball " + std::to_string(i), data.ballColors[i]));
  }
  // Data and materials are captured by value because the pool keeps this template and calls it
  // from Start, when the data the scene was built from may be gone. The copies share the material
  // objects.
  return [data, materials](Scene& scene, Platform::Transform* parent) {
    SceneObject* object = scene.CreateSceneObject("Ball", parent);
    object->AddComponent<Platform::SphereCollider>()->SetRadius(data.ballRadius);
    auto* body = object->AddComponent<Platform::Rigidbody>();
    body->SetMass(data.ballMass);
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    auto* renderer = object->AddComponent<Platform::MeshRenderer>();
    // `front()` needs at least one ball colour; the file reader insists on four, but data filled
    // in by hand must meet this too.
    renderer->SetSharedMaterial(materials.front());
    auto* ball = object->AddComponent<ZQ_Ball>();
    ball->myRigidbody = body;
    ball->myRenderer = renderer;
    ball->myMats = materials;
    ball->additionalForce = data.additionalForce;
    ball->maxForce = data.maxForce;
    ball->maxY = data.maxY;
    ball->minY = data.minY;
    return object;
  };
}

// Looks: a white backboard with a red square over the rim, on a grey pole down to the ground; the rim
// an orange ring of short bars around the hoop's trigger. None of it has a collider of its own.
void AddHoopLooks(Scene& scene, SceneObject* hoop, SceneObject* backboard, const BasketballSceneData& data) {
  using Platform::PrimitiveShape;
  backboard->AddComponent<Platform::MeshRenderer>()->SetSharedMaterial(MaterialOf("Backboard", {0.97f, 0.97f, 0.97f, 1}));
  SceneObject* square = scene.CreateSceneObject("BackboardSquare", backboard->transform());
  // The square sits before the board's -z face. With a board 0.1 deep its centre is at -0.05 -
  // 0.01 = -0.06; being 0.01 thick itself, it leaves a gap of 0.005, so the two surfaces do not
  // coincide.
  square->transform()->SetLocalPosition({0, -0.15f, -data.backboardSize.z / 2 - 0.01f});
  square->AddComponent<Platform::Primitive>()->Set(PrimitiveShape::Box, {0.6f, 0.45f, 0.01f}, {0.85f, 0.15f, 0.1f, 1});
  // Both heights are in world space, but the pole is a child of the hoop, so the hoop's y is
  // subtracted below. With the hoop at y 3, offset 0.8, board height 1.2 and ground top 0.1, the
  // board's bottom is at 3.2, the pole is 3.1 long and its local centre is 1.65 - 3 = -1.35.
  const float boardBottom = data.hoopPosition.y + data.backboardOffset.y - data.backboardSize.y / 2;
  const float groundTop = data.groundPosition.y + data.groundSize.y / 2;
  SceneObject* pole = scene.CreateSceneObject("Pole", hoop->transform());
  pole->transform()->SetLocalPosition({0, (boardBottom + groundTop) / 2 - data.hoopPosition.y, data.backboardOffset.z + 0.2f});
  pole->AddComponent<Platform::Primitive>()->Set(PrimitiveShape::Box, {0.15f, boardBottom - groundTop, 0.15f}, {0.45f, 0.45f, 0.5f, 1});
  // Taking 0.45 of the shorter side instead of half keeps the bars inside the trigger: 1 by 0.8
  // gives 0.36, and half a bar's thickness brings the outer face to 0.385, short of 0.4.
  const float radius = 0.45f * std::min(data.hoopTriggerSize.x, data.hoopTriggerSize.z);
  constexpr int kRimBars = 16;
  for (int i = 0; i < kRimBars; ++i) {
    const float angle = 360.0f * static_cast<float>(i) / kRimBars;
    SceneObject* bar = scene.CreateSceneObject("Rim", hoop->transform());
    bar->transform()->SetLocalEulerAngles({0, angle, 0});
    // The offset turns by the same angle as the bar, so the bar's long x side stays tangent to the
    // ring: bar 4, at 90 degrees, lands at (radius, 0, 0). Sixteen bars of 0.2 close a ring up to
    // a radius of about 0.5.
    bar->transform()->SetLocalPosition(glm::angleAxis(glm::radians(angle), glm::vec3(0, 1, 0)) * glm::vec3(0, 0, radius));
    bar->AddComponent<Platform::Primitive>()->Set(PrimitiveShape::Box, {0.2f, 0.05f, 0.05f}, {1, 0.45f, 0.05f, 1});
  }
}

}  // namespace

void BuildBasketballScene(Scene& scene, const BasketballSceneData& data) {
  scene.CreateSceneObject("BallPointerEvents")->AddComponent<BallPointerEvents>();

  auto* camera = Common::AddMainCamera(scene, data.cameraPosition, data.cameraEuler);
  camera->SetFieldOfView(data.cameraFieldOfView);

  SceneObject* ground = scene.CreateSceneObject("Ground");
  ground->transform()->SetPosition(data.groundPosition);
  ground->AddComponent<Platform::BoxCollider>()->SetSize(data.groundSize);
  ground->AddComponent<Platform::MeshRenderer>()->SetSharedMaterial(MaterialOf("Ground", data.groundColor));

  // The hoop: its trigger counts baskets; the backboard stops balls thrown too far.
  SceneObject* hoop = scene.CreateSceneObject("Hoop");
  // ZQ_Ball::OnTriggerBegin ignores colliders without this tag, so no basket would be reported if
  // it were missing.
  hoop->SetTag(ZQ_Ball::kHoopTag);
  hoop->transform()->SetPosition(data.hoopPosition);
  auto* hoopTrigger = hoop->AddComponent<Platform::BoxCollider>();
  hoopTrigger->SetSize(data.hoopTriggerSize);
  // As a trigger it lets balls pass, and the pointer ray in BallPointerEvents, which ignores
  // triggers, still reaches a ball behind it.
  hoopTrigger->SetIsTrigger(true);
  SceneObject* backboard = scene.CreateSceneObject("Backboard", hoop->transform());
  backboard->transform()->SetLocalPosition(data.backboardOffset);
  backboard->AddComponent<Platform::BoxCollider>()->SetSize(data.backboardSize);
  AddHoopLooks(scene, hoop, backboard, data);
  auto* net = scene.CreateSceneObject("Net", hoop->transform())->AddComponent<Pool::NetCloth>();
  auto* particle = scene.CreateSceneObject("ScoreParticle", hoop->transform())->AddComponent<Platform::ParticleSystem>();
  particle->SetDuration(1.0f);

  SceneObject* start = scene.CreateSceneObject("BallStartPosition");
  start->transform()->SetPosition(data.ballStartPosition);

  auto* pool = scene.CreateSceneObject("PoolSystem")->AddComponent<Pool::ZQ_PoolSystem>();
  // The pool reads these fields in Start, so they must be set before it runs; an entry added to
  // the list later gets no copies.
  pool->BasketBall = true;
  pool->basketNet = net;
  pool->pools.push_back(Pool::Pool{Pool::ZQ_PoolData{ZQ_ThrowBall::kBallTag, BallTemplate(data), data.poolSize, false}});

  Platform::UI::RectTransform* canvas = Platform::UI::CreateElement(scene, "HoopCanvas");
  canvas->SetAnchors({0, 0}, {1, 1});
  canvas->SetSizeDelta({0, 0});
  auto* hoopCanvas = canvas->sceneObject()->AddComponent<ZQ_HoopCanvas>();
  // The score over the clock near the top, their boxes apart (the data's positions).
  hoopCanvas->scoreText = CreateText(scene, "ScoreText", canvas, data.scorePosition, "", 90);
  hoopCanvas->timerText = CreateText(scene, "TimerText", canvas, data.timerPosition, "", 80);
  Platform::UI::Text* tutorial = CreateText(scene, "Tutorial", canvas, {0, -1500}, data.tutorialText, 70);
  auto* ui = scene.CreateSceneObject("UIManager")->AddComponent<ZQ_UIManager>();
  ui->tutorialObject = tutorial->sceneObject();

  auto* manager = scene.CreateSceneObject("GameManager")->AddComponent<ZQ_GameManager>();
  manager->uiManager = ui;
  manager->hoopCanvas = hoopCanvas;
  manager->scoreParticle = particle;
  manager->targetScore = data.targetScore;
  manager->totalTime = data.totalTime;

  auto* thrower = scene.CreateSceneObject("ThrowBall")->AddComponent<ZQ_ThrowBall>();
  thrower->gameManager = manager;
  thrower->sceneCamera = camera;
  thrower->poolSystem = pool;
  thrower->ballStartPosition = start->transform();
  // Manager and thrower point at each other, so this half of the link has to wait until the
  // thrower exists.
  manager->throwBall = thrower;
}

void RegisterBasketballScene() {
  // The data is loaded when the builder runs, not at registration; if loading fails, the builder
  // adds nothing to the scene.
  Platform::SceneLoader::Register(kBasketballSceneName, [](Scene& scene) {
    if (const auto data = LoadBasketballSceneData()) BuildBasketballScene(scene, *data);
  });
}

}  // namespace Vorn::Game::Levels::ZQ::Basketball
