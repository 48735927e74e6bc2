#include "Levels/Duck/DuckScene.h"

#include <memory>
#include <string>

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
#include "Platform/Render/Renderer.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Runtime/Game/Levels/Common/AddLevelScope.h"
#include "Runtime/Game/Levels/Common/LevelUI.h"
#include "Runtime/Game/Levels/Common/MainCamera.h"

namespace Vorn::Game::Levels::Duck {
namespace {

using Common::AddLabel;
using Common::AnchoredElement;
using Platform::SceneObject;
using Platform::Scene;
using Platform::Transform;
namespace UI = Platform::UI;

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
  auto* clownController = scene.CreateSceneObject("ClownController")->AddComponent<DuckClownController>();
  for (const DuckPondData::Clown& entry : data.clowns) {
    SceneObject* clownObject = scene.CreateSceneObject(entry.name, stall->transform());
    clownObject->SetTag(DuckBallCollider::kEnemyTag);
    clownObject->transform()->SetLocalPosition(entry.start);
    clownObject->AddComponent<Platform::BoxCollider>()->SetSize(data.clownColliderSize);
    clownObject->AddComponent<Platform::MeshRenderer>()->SetSharedMaterial(Platform::Material::Create("Clown"));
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
  SceneObject* barrel = scene.CreateSceneObject("CannonBarrel", cannonBase->transform());
  SceneObject* muzzle = scene.CreateSceneObject("Muzzle", barrel->transform());
  muzzle->transform()->SetLocalPosition({0, 0, data.muzzleLength});

  SceneObject* ball = scene.CreateSceneObject("Ball", muzzle->transform());
  auto ballMaterial = Platform::Material::Create("DuckBall", "Lit");
  ballMaterial->SetVector("_BaseMap_ST", {1, 1, 0, 0});
  ballMaterial->SetVector("_EmissionMap_ST", {1, 1, 0, 0});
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
  SceneObject* aimImage = scene.CreateSceneObject("AimImage", aimMark->transform());
  aimImage->AddComponent<UI::Image>()->SetRaycastTarget(false);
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
  UI::RectTransform* bar = AnchoredElement(scene, "FillBar", nullptr, {0.5f, 1.0f}, {0, -160}, {600, 60});
  bar->transform()->SetLocalScale(glm::vec3(0));
  UI::RectTransform* fill = AnchoredElement(scene, "Fill", bar, {0.5f, 0.5f}, {0, 0}, {600, 60});
  auto* fillImage = fill->sceneObject()->AddComponent<UI::Image>();
  fillImage->SetFillAmount(0);
  fillImage->SetRaycastTarget(false);
  UI::Text* fillLabel = Label(scene, "FillLabel", bar, "0/" + std::to_string(data.maxClownCount), 40);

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
