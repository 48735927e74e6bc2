#include "Levels/Duck/DuckScene.h"

#include <iterator>
#include <memory>
#include <string>

#include "Levels/Duck/DuckAimLook.h"
#include "Levels/Duck/DuckBallCollider.h"
#include "Levels/Duck/DuckBallController.h"
#include "Levels/Duck/DuckCannonCotroller.h"
#include "Levels/Duck/DuckClownController.h"
#include "Levels/Duck/DuckLevelView.h"
#include "Levels/Duck/DuckPondData.h"
#include "Levels/Duck/DuckScope.h"
#include "Levels/Duck/DuckScopeInstaller.h"
#include "Levels/Duck/DuckTimer.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Physics/SphereCollider.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Render/Primitive.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Runtime/Game/Levels/Common/AddLevelScope.h"
#include "Runtime/Game/Levels/Common/LevelUI.h"
#include "Runtime/Game/Levels/Common/MainCamera.h"
#include "Runtime/Game/Levels/Common/ScenePaint.h"

namespace Vorn::Game::Levels::Duck {
namespace {

using Common::AddLabel;
using Common::AnchoredElement;
using Common::Paint;
using Platform::SceneObject;
using Platform::PrimitiveShape;
using Platform::Scene;
using Platform::Transform;
namespace UI = Platform::UI;

// Looks the data file leaves to the scene. The stall is a wooden booth a little wider than the view:
// a back board behind the clowns, a shelf between the two rows, a counter under the lower row and a
// red awning on top. A clown is a bright body (each its own colour, so a new one is seen to come in)
// with a white face; the cannon a dark base and barrel low in the view; the ball orange; the aim mark a
// red square with a cross in it; all of it on a green lawn.
constexpr glm::vec4 kWood{0.6f, 0.4f, 0.22f, 1};
constexpr glm::vec4 kBoard{0.95f, 0.9f, 0.75f, 1};
constexpr glm::vec4 kAwning{0.85f, 0.15f, 0.15f, 1};
constexpr glm::vec4 kFace{1, 1, 1, 1};
constexpr glm::vec4 kClownColours[] = {{1.0f, 0.8f, 0.1f, 1}, {0.6f, 0.25f, 0.85f, 1}, {0.1f, 0.6f, 0.95f, 1},
                                       {0.2f, 0.75f, 0.3f, 1}};
constexpr glm::vec4 kCannon{0.2f, 0.22f, 0.25f, 1};
constexpr glm::vec4 kBallColour{1.0f, 0.55f, 0.1f, 1};
constexpr glm::vec4 kAimColour{1.0f, 0.15f, 0.15f, 0.85f};

void Shape(SceneObject* object, PrimitiveShape shape, const glm::vec3& size, const glm::vec3& centre = glm::vec3(0)) {
  object->AddComponent<Platform::Primitive>()->Set(shape, size)->SetCenter(centre);
}

void Part(Scene& scene, const char* name, Transform* parent, const glm::vec3& at, const glm::vec3& size,
          const glm::vec4& colour) {
  SceneObject* part = scene.CreateSceneObject(name, parent);
  part->transform()->SetLocalPosition(at);
  Paint(part, colour);
  Shape(part, PrimitiveShape::Box, size);
}

UI::Text* Label(Scene& scene, const char* name, UI::RectTransform* parent, const std::string& text, int fontSize) {
  UI::RectTransform* rect = AnchoredElement(scene, name, parent, {0.5f, 0.5f}, {0, 0}, parent->sizeDelta());
  return AddLabel(rect, text, fontSize);
}

void Build(Scene& scene) {
  const std::optional<DuckPondData> loaded = DuckPondData::Load();
  if (!loaded) return;  // the error line names the fault
  const DuckPondData& data = *loaded;

  // The scope comes first so that it is built before anything else wakes.
  auto* installer = Common::AddLevelScope<DuckScope, DuckScopeInstaller>(scene, "DuckScope", "DuckScopeInstaller");

  auto* camera = Common::AddMainCamera(scene, data.cameraPosition);
  camera->SetFieldOfView(data.fieldOfView);

  // The stall and its clowns, hidden until their chain sends them across.
  SceneObject* stall = scene.CreateSceneObject("Stall");
  stall->transform()->SetPosition(data.stallPosition);
  Part(scene, "Ground", nullptr, {0, -0.35f, data.stallPosition.z}, {40, 0.1f, 40}, {0.35f, 0.6f, 0.3f, 1});
  Part(scene, "StallBack", stall->transform(), {0, 2.1f, 1.6f}, {8.6f, 4.6f, 0.2f}, kBoard);
  Part(scene, "StallShelf", stall->transform(), {0, 2.15f, 0}, {8.6f, 0.12f, 2.8f}, kWood);
  Part(scene, "StallCounter", stall->transform(), {0, 0.1f, -1.1f}, {8.6f, 0.8f, 0.6f}, kWood);
  Part(scene, "StallAwning", stall->transform(), {0, 4.6f, -0.2f}, {9.0f, 0.5f, 3.6f}, kAwning);
  size_t clownIndex = 0;
  auto* clownController = scene.CreateSceneObject("ClownController")->AddComponent<DuckClownController>();
  for (const DuckPondData::Clown& entry : data.clowns) {
    SceneObject* clownObject = scene.CreateSceneObject(entry.name, stall->transform());
    clownObject->SetTag(DuckBallCollider::kEnemyTag);
    clownObject->transform()->SetLocalPosition(entry.start);
    clownObject->AddComponent<Platform::BoxCollider>()->SetSize(data.clownColliderSize);
    auto clownMaterial = Platform::Material::Create("Clown");
    clownMaterial->SetColor(Platform::Color(kClownColours[clownIndex++ % std::size(kClownColours)]));
    clownObject->AddComponent<Platform::MeshRenderer>()->SetSharedMaterial(clownMaterial);
    Shape(clownObject, PrimitiveShape::Capsule, {0.8f, 1.0f, 0.5f}, {0, -0.2f, 0});
    SceneObject* face = scene.CreateSceneObject("ClownFace", clownObject->transform());
    Paint(face, kFace);
    Shape(face, PrimitiveShape::Sphere, glm::vec3(0.5f), {0, 0.45f, 0});
    clownObject->SetActive(false);
    Clowns clown;
    clown.clownParent = clownObject->transform();
    clown.startPositon = entry.start;
    clown.endPositon = entry.end;
    clownController->clowns.push_back(clown);
  }

  // The cannon: a base that turns, a barrel that tilts, the ball at its muzzle.
  SceneObject* cannonBase = scene.CreateSceneObject("CannonBase");
  cannonBase->transform()->SetPosition(data.cannonPosition);
  Paint(cannonBase, kCannon);
  Shape(cannonBase, PrimitiveShape::Box, {0.4f, 0.16f, 0.4f}, {0, -0.14f, 0});
  SceneObject* barrel = scene.CreateSceneObject("CannonBarrel", cannonBase->transform());
  Paint(barrel, kCannon);
  Shape(barrel, PrimitiveShape::Box, {0.14f, 0.14f, data.muzzleLength}, {0, 0, 0.5f * data.muzzleLength});
  SceneObject* muzzle = scene.CreateSceneObject("Muzzle", barrel->transform());
  muzzle->transform()->SetLocalPosition({0, 0, data.muzzleLength});

  SceneObject* ball = scene.CreateSceneObject("Ball", muzzle->transform());
  auto ballMaterial = Platform::Material::Create("DuckBall", "Lit");
  ballMaterial->SetVector("_BaseMap_ST", {1, 1, 0, 0});
  ballMaterial->SetVector("_EmissionMap_ST", {1, 1, 0, 0});
  ballMaterial->SetColor(Platform::Color(kBallColour));
  ball->AddComponent<Platform::MeshRenderer>()->SetSharedMaterial(ballMaterial);
  auto* ballBody = ball->AddComponent<Platform::Rigidbody>();
  ballBody->SetIsKinematic(true);
  ballBody->SetUseGravity(false);
  auto* ballShape = ball->AddComponent<Platform::SphereCollider>();
  ballShape->SetRadius(data.ballRadius);
  ballShape->SetIsTrigger(true);
  SceneObject* trail = scene.CreateSceneObject("BallTrail", ball->transform());
  auto* trailParticles = trail->AddComponent<Platform::ParticleSystem>();
  trailParticles->SetLoop(true);
  trailParticles->SetPlayWhenActivated(true);
  trail->SetActive(false);
  ball->SetActive(false);

  SceneObject* explosion = scene.CreateSceneObject("BallExplosion");
  auto* explodeParticles = explosion->AddComponent<Platform::ParticleSystem>();
  explodeParticles->SetDuration(0.5f);

  auto* ballController = scene.CreateSceneObject("BallController")->AddComponent<DuckBallController>();
  ballController->variantOffsets = data.variantOffsets;
  ballController->ballTransform = ball->transform();
  ballController->explodeParticle = explodeParticles;
  ballController->trailParticle = trail;
  ball->AddComponent<DuckBallCollider>()->ballController = ballController;

  // The aim mark lives in screen pixels (an overlay element: its position is its screen point).
  SceneObject* aimMark = scene.CreateSceneObject("AimMark");
  aimMark->transform()->SetPosition({data.aimStart, 0});
  UI::RectTransform* aimElement = UI::CreateElement(scene, "AimImage");
  aimElement->transform()->SetParent(aimMark->transform(), false);
  aimElement->SetAnchors({0, 0}, {0, 0});
  aimElement->SetSizeDelta({110, 110});
  SceneObject* aimImage = aimElement->sceneObject();
  auto* aimPicture = aimImage->AddComponent<UI::Image>();
  aimPicture->SetRaycastTarget(false);
  aimPicture->SetColor(kAimColour);
  AddLabel(aimElement, "+", 90)->SetColor({1, 1, 1, 1});
  aimImage->AddComponent<DuckAimLook>();
  aimImage->transform()->SetLocalScale(glm::vec3(0));

  auto* cannon = scene.CreateSceneObject("CannonController")->AddComponent<DuckCannonCotroller>();
  cannon->mainCam = camera;
  cannon->ballController = ballController;
  cannon->dragObjectTransform = aimMark->transform();
  cannon->xRange = data.aimXRange;
  cannon->yRange = data.aimYRange;
  cannon->interpolationDivider = data.interpolationDivider;
  cannon->interpolationSpeed = data.interpolationSpeed;
  cannon->movementType = data.movementType;
  cannon->cannonXTransform = cannonBase->transform();
  cannon->cannonYTransform = barrel->transform();
  cannon->cannonXRange = data.cannonXRange;
  cannon->cannonYRange = data.cannonYRange;

  // Screen UI: the hit bar at the top, the clock under it, the hint at the bottom. The bar and the
  // clock pop in with the opening animation.
  // The bar is a dark track that fills green from the left, its count in white on top.
  UI::RectTransform* bar = AnchoredElement(scene, "FillBar", nullptr, {0.5f, 1.0f}, {0, -160}, {600, 60});
  bar->transform()->SetLocalScale(glm::vec3(0));
  auto* track = bar->sceneObject()->AddComponent<UI::Image>();
  track->SetColor({0.1f, 0.1f, 0.12f, 0.7f});
  track->SetRaycastTarget(false);
  UI::RectTransform* fill = AnchoredElement(scene, "Fill", bar, {0.5f, 0.5f}, {0, 0}, {600, 60});
  auto* fillImage = fill->sceneObject()->AddComponent<UI::Image>();
  fillImage->SetColor({0.3f, 0.78f, 0.35f, 1});
  fillImage->SetFillAmount(0);
  fillImage->SetRaycastTarget(false);
  UI::Text* fillLabel = Label(scene, "FillLabel", bar, "0/" + std::to_string(data.maxClownCount), 40);
  fillLabel->SetColor({1, 1, 1, 1});

  UI::RectTransform* timerRect = AnchoredElement(scene, "Timer", nullptr, {0.5f, 1.0f}, {0, -260}, {300, 80});
  timerRect->transform()->SetLocalScale(glm::vec3(0));
  UI::Text* timerLabel = Label(scene, "TimerLabel", timerRect, "30:00", 56);
  // The clock reads seconds and hundredths; the word under it says so.
  AddLabel(AnchoredElement(scene, "TimerUnit", timerRect, {0.5f, 0.5f}, {0, -70}, {300, 50}), "SECONDS", 40);
  auto* timer = timerRect->sceneObject()->AddComponent<DuckTimer>();
  timer->maxDuration = data.maxDuration;
  timer->timerCount = static_cast<float>(data.maxDuration);
  timer->timerLabel = timerLabel;

  UI::RectTransform* tutorial = AnchoredElement(scene, "TutorialHint", nullptr, {0.5f, 0.0f}, {0, 360}, {700, 120});
  Label(scene, "TutorialText", tutorial, "Drag to aim, release to shoot", 44);
  tutorial->sceneObject()->SetActive(false);

  SceneObject* success = scene.CreateSceneObject("SuccessParticle");
  auto* successParticles = success->AddComponent<Platform::ParticleSystem>();
  successParticles->SetDuration(2);

  auto* view = scene.CreateSceneObject("LevelView")->AddComponent<DuckLevelView>();
  view->tutorialGO = tutorial->sceneObject();
  view->succParticle = successParticles;
  view->timerTransform = timerRect->transform();
  view->duckTimer = timer;
  view->fillTransform = bar->transform();
  view->fillImage = fillImage;
  view->fillLabel = fillLabel;
  view->maxClountCount = static_cast<float>(data.maxClownCount);
  view->aimImage = aimImage->transform();

  installer->mainCamera = camera;
  installer->levelView = view;
  installer->ballController = ballController;
  installer->cannonController = cannon;
  installer->clownController = clownController;
  installer->duckTimer = timer;
}

}  // namespace

void RegisterDuckScene() { Platform::SceneLoader::Register(kDuckSceneName, Build); }

}  // namespace Vorn::Game::Levels::Duck
