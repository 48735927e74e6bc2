#include "Levels/Carousel/CarouselScene.h"

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <optional>
#include <memory>
#include <string>

#include "Levels/Carousel/CarouselCameraController.h"
#include "Levels/Carousel/CarouselExCharController.h"
#include "Levels/Carousel/CarouselHitController.h"
#include "Levels/Carousel/CarouselJoystick.h"
#include "Levels/Carousel/CarouselLevelController.h"
#include "Levels/Carousel/CarouselPlayerController.h"
#include "Levels/Carousel/CarouselSceneData.h"
#include "Levels/Carousel/CarouselUIController.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/CapsuleCollider.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Physics/SphereCollider.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Runtime/Game/Levels/Common/BaseLayer.h"
#include "Runtime/Game/Levels/Common/LevelUI.h"
#include "Runtime/Game/Levels/Common/MainCamera.h"

namespace Vorn::Game::Levels::Carousel {
namespace {

using Common::AddLabel;
using Common::ScreenElement;
using Platform::SceneObject;
using Platform::Scene;
using Platform::Transform;
using Platform::UI::RectTransform;

std::shared_ptr<const Platform::AnimatorController> PersonAnimations() {
  return Common::BaseLayerController(
      {Platform::AnimatorState("Idle", 2.0f, true), Platform::AnimatorState("Dancing_0", 2.0f, true),
       Platform::AnimatorState("Dancing_1", 2.0f, true), Platform::AnimatorState("Dancing_2", 2.0f, true),
       Platform::AnimatorState("Run", 0.8f, true)},
      "Idle",
      {{"Offset", Platform::AnimatorParameterType::Float}, {"IsPressed", Platform::AnimatorParameterType::Bool}});
}

std::shared_ptr<const Platform::AnimatorController> CarouselAnimations() {
  Platform::AnimatorState still("Still", 1.0f, true);
  still.transitions.push_back(Platform::AnimatorTransition(
      "Turning", {Platform::AnimatorCondition(Platform::AnimatorCondition::Mode::If, "StartLevel")}));
  return Common::BaseLayerController({still, Platform::AnimatorState("Turning", 12.0f, true)}, "Still",
                                     {{"StartLevel", Platform::AnimatorParameterType::Trigger}});
}

// A screen element centred on (x, y) of the given size, shown or hidden.
RectTransform* Element(Scene& scene, const std::string& name, glm::vec2 centre, glm::vec2 size, bool shown,
                       RectTransform* parent = nullptr) {
  RectTransform* element = ScreenElement(scene, name, glm::vec4(centre, size), parent);
  element->sceneObject()->SetActive(shown);
  return element;
}

Platform::UI::Text* Label(Scene& scene, const std::string& name, RectTransform* parent, glm::vec2 size,
                          const std::string& text) {
  RectTransform* element = Platform::UI::CreateElement(scene, name, parent);
  element->SetSizeDelta(size);
  return AddLabel(element, text);
}

// A model object with an animator and shirt and trousers renderers, under `parent`.
struct Model {
  SceneObject* object = nullptr;
  Platform::Animator* animator = nullptr;
  Platform::SkinnedMeshRenderer* shirt = nullptr;
  Platform::SkinnedMeshRenderer* bottom = nullptr;
};

Model MakeModel(Scene& scene, const std::string& name, Transform* parent) {
  Model model;
  model.object = scene.CreateSceneObject(name + "Model", parent);
  model.animator = model.object->AddComponent<Platform::Animator>(PersonAnimations());
  model.shirt = scene.CreateSceneObject("Shirt", model.object->transform())->AddComponent<Platform::SkinnedMeshRenderer>();
  model.bottom =
      scene.CreateSceneObject("Bottom", model.object->transform())->AddComponent<Platform::SkinnedMeshRenderer>();
  return model;
}

Platform::Rigidbody* FloorBody(SceneObject* object) {
  auto* body = object->AddComponent<Platform::Rigidbody>();
  body->SetUseGravity(false);
  body->SetConstraints(Platform::RigidbodyConstraints::FreezeRotation | Platform::RigidbodyConstraints::FreezePositionY);
  return body;
}

Transform* Slots(Scene& scene, Transform* parent, const std::vector<glm::vec3>& points) {
  Transform* holder = scene.CreateSceneObject("ExCharHolder", parent)->transform();
  for (std::size_t i = 0; i < points.size(); ++i) {
    scene.CreateSceneObject("Slot " + std::to_string(i), holder)->transform()->SetLocalPosition(points[i]);
  }
  return holder;
}

void BuildCarouselScene(Scene& scene) {
  const std::optional<CarouselSceneData> loaded = CarouselSceneData::Load();
  if (!loaded) return;  // the error line is written; a bad file builds no level
  const CarouselSceneData& data = *loaded;

  // The level controller first, so that it is the one every other component finds.
  auto* level = scene.CreateSceneObject("CarouselLevelController")->AddComponent<CarouselLevelController>();
  for (const std::string& name : data.textures) level->charTextures.push_back(Platform::Texture::Create(name));

  SceneObject* carousel = scene.CreateSceneObject("Carousel");
  auto* carouselAnimator = carousel->AddComponent<Platform::Animator>(CarouselAnimations());
  SceneObject* floor = scene.CreateSceneObject("CarouselFloor", carousel->transform());
  floor->transform()->SetLocalScale(glm::vec3(data.carouselRadius * 2.0f, 0.2f, data.carouselRadius * 2.0f));
  floor->transform()->SetLocalPosition(glm::vec3(0.0f, -0.1f, 0.0f));
  floor->AddComponent<Platform::MeshRenderer>();
  // The edge: a ring of walls nobody can run through.
  constexpr int kWalls = 32;
  const float wallLength = 2.0f * glm::pi<float>() * data.edgeRadius / kWalls + 0.2f;
  for (int i = 0; i < kWalls; ++i) {
    const float degrees = 360.0f * static_cast<float>(i) / kWalls;
    const float radians = glm::radians(degrees);
    SceneObject* wall = scene.CreateSceneObject("Edge " + std::to_string(i), carousel->transform());
    wall->transform()->SetLocalPosition(
        {std::sin(radians) * data.edgeRadius, 0.5f, std::cos(radians) * data.edgeRadius});
    wall->transform()->SetLocalEulerAngles({0.0f, degrees, 0.0f});
    wall->AddComponent<Platform::BoxCollider>()->SetSize({wallLength, 3.0f, 0.5f});
  }

  // The player: moves on this object, faces its way on the model, its group trailing behind.
  SceneObject* playerObject = scene.CreateSceneObject("Player");
  playerObject->transform()->SetPosition(data.playerStart);
  const Model playerModel = MakeModel(scene, "Player", playerObject->transform());
  FloorBody(playerObject);
  auto* playerBody = playerObject->AddComponent<Platform::SphereCollider>();
  playerBody->SetRadius(0.4f);
  auto* player = playerObject->AddComponent<CarouselPlayerController>();
  player->movementMult = data.playerSpeed;
  player->rotationMult = data.playerTurnRate;
  player->shirtRef = playerModel.shirt;
  player->bottomRef = playerModel.bottom;
  player->exCharHolder = Slots(scene, playerModel.object->transform(), data.playerSlots);
  // The sensor on an object of its own, so that only it (not the body's collider too) collects.
  SceneObject* playerSensorObject = scene.CreateSceneObject("Sensor", playerObject->transform());
  auto* playerSensor = playerSensorObject->AddComponent<Platform::SphereCollider>();
  playerSensor->SetRadius(data.playerSensorRadius);
  playerSensor->SetIsTrigger(true);
  playerSensorObject->AddComponent<CarouselHitController>()->mPlayer = player;

  // The people, in the order the colours are dealt.
  for (std::size_t i = 0; i < data.people.size(); ++i) {
    SceneObject* personObject = scene.CreateSceneObject("Person " + std::to_string(i), carousel->transform());
    personObject->transform()->SetLocalPosition(data.people[i]);
    const Model model = MakeModel(scene, "Person", personObject->transform());
    auto* body = FloorBody(personObject);
    body->SetDrag(5.0f);  // a pushed person comes to rest
    auto* solid = personObject->AddComponent<Platform::CapsuleCollider>();
    solid->SetRadius(0.35f);
    solid->SetHeight(1.8f);
    SceneObject* claim = scene.CreateSceneObject("ClaimParticle", personObject->transform());
    claim->SetActive(false);
    auto* person = personObject->AddComponent<CarouselExCharController>();
    person->movementMult = data.leaderSpeed;
    person->shirtRef = model.shirt;
    person->bottomRef = model.bottom;
    person->mAnimator = model.animator;
    person->mRgbd = body;
    person->mCollider = solid;
    person->claimParticle = claim;
    person->exCharHolder = Slots(scene, model.object->transform(), data.leaderSlots);
    SceneObject* sensorObject = scene.CreateSceneObject("Sensor", personObject->transform());
    auto* sensor = sensorObject->AddComponent<Platform::SphereCollider>();
    sensor->SetRadius(data.personSensorRadius);
    sensor->SetIsTrigger(true);
    sensorObject->AddComponent<CarouselHitController>()->mChar = person;
    level->exCharControllers.emplace_back(person);
  }

  // The exits, each with its car; hidden until a group is complete.
  SceneObject* exits = scene.CreateSceneObject("ExitPoints");
  for (std::size_t i = 0; i < data.exits.size(); ++i) {
    SceneObject* exit = scene.CreateSceneObject("Exit " + std::to_string(i), exits->transform());
    exit->transform()->SetPosition(data.exits[i]);
    SceneObject* car = scene.CreateSceneObject("Car", exit->transform());
    car->SetTag("Car");
    auto* box = car->AddComponent<Platform::BoxCollider>();
    box->SetSize(data.carSize);
    box->SetIsTrigger(true);
    car->AddComponent<Platform::MeshRenderer>();
  }
  exits->SetActive(false);

  SceneObject* killers = scene.CreateSceneObject("KillerMen");
  killers->SetActive(false);

  // The camera starts where it keeps the player in view, which is the follow offset it keeps.
  SceneObject* cameraObject = Common::AddMainCamera(scene, data.playerStart + data.cameraPlayOffset)->sceneObject();
  auto* camera = cameraObject->AddComponent<CarouselCameraController>();
  camera->lookAtTarget = playerObject->transform();
  camera->camFollowSpeed = data.camFollowSpeed;
  camera->rotationSpeed = data.camRotationSpeed;
  camera->startPosRot = data.cameraStart;
  camera->AnimateToPosRot = data.cameraAnimateTo;
  camera->carouselMainAnimator = carouselAnimator;

  // The screen.
  const glm::vec2 wide(900.0f, 160.0f);
  RectTransform* startHint = Element(scene, "StartTutorial", {540, 1000}, wide, true);
  Label(scene, "Text", startHint, wide, "TAP TO START");
  RectTransform* swerveHint = Element(scene, "SwerveTutorial", {540, 500}, wide, false);
  Label(scene, "Text", swerveHint, wide, "SWIPE TO MOVE");
  RectTransform* findHint = Element(scene, "FindPeopleTutorial", {540, 1300}, wide, true);
  Label(scene, "Text", findHint, wide, "COLLECT EXACTLY THE RIGHT NUMBER OF YOUR COLOUR");
  RectTransform* exitHint = Element(scene, "RunToExitTutorial", {540, 1300}, wide, false);
  Label(scene, "Text", exitHint, wide, "RUN TO AN EXIT!");
  RectTransform* counterHolder = Element(scene, "CollectedAmount", {540, 1560}, {300, 120}, false);
  Platform::UI::Text* counter = Label(scene, "CollectedAmountText", counterHolder, {300, 120}, "");
  RectTransform* timer = Element(scene, "Timer", {540, 1750}, {300, 140}, false);
  Platform::UI::Text* clock = Label(scene, "TimerText", timer, {300, 140}, "");

  RectTransform* joystickArea = Element(scene, "Joystick", {540, 960}, {1080, 1920}, false);
  auto* joystick = joystickArea->sceneObject()->AddComponent<CarouselJoystick>();
  joystick->radius = data.joystickRadius;
  player->joystick = joystick;

  auto* ui = scene.CreateSceneObject("CarouselUIController")->AddComponent<CarouselUIController>();
  ui->startTutorialTextObj = startHint->sceneObject();
  ui->swerveToCutTutorailObj = swerveHint->sceneObject();
  ui->findCorrectAmountPeopleTutorialObj = findHint->sceneObject();
  ui->runtoExitTutorial = exitHint->sceneObject();
  ui->collectedAmountText = counter;
  ui->collectedAmountTextHolder = counterHolder->sceneObject();
  ui->timerHolder = timer->sceneObject();
  ui->countdownText = clock;
  ui->countdownDuration = data.countdownDuration;
  ui->defaultColor = data.clockDefault;
  ui->warningColor = data.clockWarning;
  ui->counterTextSetRed = data.counterRed;
  ui->counterTextSetGreen = data.counterGreen;

  level->cameraController = camera;
  level->camPosRotOnFail = data.cameraOnFail;
  level->camPosRotOnSuccess = data.cameraOnSuccess;
  level->playerController = player;
  level->joyStickObj = joystickArea->sceneObject();
  level->killerMen = killers;
  level->exitPointsHolder = exits;
}

}  // namespace

void RegisterCarouselScene() { Platform::SceneLoader::Register(kCarouselSceneName, BuildCarouselScene); }

}  // namespace Vorn::Game::Levels::Carousel
