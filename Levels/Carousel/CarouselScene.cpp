/*
 * Builds the whole level in code from the loaded scene data and registers that builder under the
 * scene's name. The helpers at the top make the repeated pieces: animator controllers, screen
 * elements, person models, floor bodies and group slots. BuildCarouselScene then creates the level
 * controller, the ride, the player, the people, the exits, the killers, the camera and the screen
 * in that order, since later pieces take pointers to earlier ones. The controllers get their
 * references and tuning values here, and the level controller's own links are filled in last.
 */
#include "Levels/Carousel/CarouselScene.h"

#include <glm/gtc/constants.hpp>

#include <cmath>
#include <optional>
#include <iterator>
#include <memory>
#include <utility>
#include <vector>
#include <string>

#include "Levels/Carousel/CarouselCameraController.h"
#include "Levels/Carousel/CarouselExCharController.h"
#include "Levels/Carousel/CarouselHitController.h"
#include "Levels/Carousel/CarouselJoystick.h"
#include "Levels/Carousel/CarouselLevelController.h"
#include "Levels/Carousel/CarouselPlayerController.h"
#include "Levels/Carousel/CarouselSceneData.h"
#include "Levels/Carousel/CarouselShirtLook.h"
#include "Levels/Carousel/CarouselUIController.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/CapsuleCollider.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Physics/SphereCollider.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Primitive.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Runtime/Game/Levels/Common/BaseLayer.h"
#include "Runtime/Game/Levels/Common/LevelUI.h"
#include "Runtime/Game/Levels/Common/MainCamera.h"
#include "Runtime/Game/Levels/Common/ScenePaint.h"

namespace Vorn::Game::Levels::Carousel {
namespace {

using Common::AddLabel;
using Common::Paint;
using Common::ScreenElement;
using Platform::SceneObject;
using Platform::PrimitiveShape;
using Platform::Scene;
using Platform::Transform;
using Platform::UI::RectTransform;

// Looks the data file leaves to the scene. A person is trousers (a cylinder) and a shirt (a capsule)
// under a pale head, 1.9 m tall, all in white until the colours are dealt; each shirt texture is then
// seen in the colour its name says (red, blue, green, yellow, purple, in the file's order). The player
// wears a white marker over the head. The ride's floor is a warm red, its edge a low white fence (the
// walls keep their full height for the bodies), the exit cars bright orange, the killers in black.
// Hints are at least 48 px on the 1080 px wide screen, 20 px in the small window.
constexpr glm::vec4 kShirtColours[] = {{0.9f, 0.15f, 0.15f, 1}, {0.15f, 0.35f, 0.95f, 1}, {0.15f, 0.75f, 0.25f, 1},
                                       {1.0f, 0.85f, 0.1f, 1}, {0.6f, 0.2f, 0.8f, 1}};
constexpr glm::vec4 kUndealt{0.92f, 0.92f, 0.92f, 1};
constexpr glm::vec4 kSkin{0.95f, 0.8f, 0.68f, 1};
constexpr glm::vec4 kMarker{1, 1, 1, 1};
constexpr glm::vec4 kFloor{0.7f, 0.3f, 0.25f, 1};
constexpr glm::vec4 kFence{0.95f, 0.95f, 0.9f, 1};
constexpr glm::vec4 kCar{1.0f, 0.5f, 0.05f, 1};
constexpr glm::vec4 kKiller{0.08f, 0.08f, 0.1f, 1};

using Common::Shape;

// A body's collider is felt, not seen (the model shows the person): drawn fully transparent.
void Unseen(SceneObject* object) {
  object->AddComponent<Platform::Primitive>()->Set(PrimitiveShape::Box, glm::vec3(1), Platform::Color(0, 0, 0, 0));
}

// IsPressed is the parameter name CarouselPlayerController sets on its own animator and on those
// of its group, so the two spellings must stay equal. The player and the people share this one set
// of states, which lets a collected person take the same call as the runner.
std::shared_ptr<const Platform::AnimatorController> PersonAnimations() {
  return Common::BaseLayerController(
      {Platform::AnimatorState("Idle", 2.0f, true), Platform::AnimatorState("Dancing_0", 2.0f, true),
       Platform::AnimatorState("Dancing_1", 2.0f, true), Platform::AnimatorState("Dancing_2", 2.0f, true),
       Platform::AnimatorState("Run", 0.8f, true)},
      "Idle",
      {{"Offset", Platform::AnimatorParameterType::Float}, {"IsPressed", Platform::AnimatorParameterType::Bool}});
}

// The StartLevel trigger leads from Still to Turning, and Turning has no transition out, so once
// started the ride stays in that state.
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

// The text sits under `parent`, so it shows and hides with that element; the returned Text is kept
// where the words change later, as for the counter and the clock.
Platform::UI::Text* Label(Scene& scene, const std::string& name, RectTransform* parent, glm::vec2 size,
                          const std::string& text, int fontSize) {
  RectTransform* element = Platform::UI::CreateElement(scene, name, parent);
  element->SetSizeDelta(size);
  return AddLabel(element, text, fontSize);
}

// A model object with an animator and shirt and trousers renderers, under `parent`.
struct Model {
  SceneObject* object = nullptr;
  Platform::Animator* animator = nullptr;
  Platform::SkinnedMeshRenderer* shirt = nullptr;
  Platform::SkinnedMeshRenderer* bottom = nullptr;
};

// Each call makes one material of its own, shared by shirt and trousers. The parts overlap a
// little so that no gap shows: trousers reach from 0 to 0.8 (centre 0.4, height 0.8), the shirt
// from 0.75 to 1.55, and the head from 1.49 to 1.91.
Model MakeModel(Scene& scene, const std::string& name, Transform* parent) {
  Model model;
  model.object = scene.CreateSceneObject(name + "Model", parent);
  model.animator = model.object->AddComponent<Platform::Animator>(PersonAnimations());
  model.shirt = scene.CreateSceneObject("Shirt", model.object->transform())->AddComponent<Platform::SkinnedMeshRenderer>();
  model.bottom =
      scene.CreateSceneObject("Bottom", model.object->transform())->AddComponent<Platform::SkinnedMeshRenderer>();
  auto clothes = Platform::Material::Create("Clothes");
  clothes->SetColor(Platform::Color(kUndealt));
  model.shirt->SetSharedMaterial(clothes);
  model.bottom->SetSharedMaterial(clothes);
  Shape(model.shirt->sceneObject(), PrimitiveShape::Capsule, {0.6f, 0.8f, 0.45f}, {0, 1.15f, 0});
  Shape(model.bottom->sceneObject(), PrimitiveShape::Cylinder, {0.45f, 0.8f, 0.35f}, {0, 0.4f, 0});
  SceneObject* head = scene.CreateSceneObject("Head", model.object->transform());
  Paint(head, kSkin);
  Shape(head, PrimitiveShape::Sphere, glm::vec3(0.42f), {0, 1.7f, 0});
  return model;
}

// Runner and people slide on a level plane: without gravity and with Y frozen the body needs
// nothing to stand on, and with rotation frozen a collision cannot tip or spin it. The player's
// facing is therefore turned on the model below the body.
Platform::Rigidbody* FloorBody(SceneObject* object) {
  auto* body = object->AddComponent<Platform::Rigidbody>();
  body->SetUseGravity(false);
  body->SetConstraints(Platform::RigidbodyConstraints::FreezeRotation | Platform::RigidbodyConstraints::FreezePositionY);
  return body;
}

// The child order is the order in which the player's GetTransform hands out seats, so `points`
// lists the first seat first. An empty list still returns a holder, but one without children, for
// which GetTransform returns nullptr.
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
  // The position in this list is the colour number used from here on. The level controller deals
  // nothing unless the list has exactly kColorCount entries.
  for (const std::string& name : data.textures) level->charTextures.push_back(Platform::Texture::Create(name));

  // Floor, edge and people are children of this object and move with it. The player, the exits and
  // the killers are made outside it and placed in world coordinates.
  SceneObject* carousel = scene.CreateSceneObject("Carousel");
  auto* carouselAnimator = carousel->AddComponent<Platform::Animator>(CarouselAnimations());
  SceneObject* floor = scene.CreateSceneObject("CarouselFloor", carousel->transform());
  // The scale is a diameter, twice the radius. With a thickness of 0.2 and the centre at -0.1 the
  // top of the floor lies at y = 0.
  floor->transform()->SetLocalScale(glm::vec3(data.carouselRadius * 2.0f, 0.2f, data.carouselRadius * 2.0f));
  floor->transform()->SetLocalPosition(glm::vec3(0.0f, -0.1f, 0.0f));
  Paint(floor, kFloor);
  Shape(floor, PrimitiveShape::Cylinder, glm::vec3(1));
  // The edge: a ring of walls nobody can run through.
  constexpr int kWalls = 32;
  // An equal share of the circle plus 0.2 of overlap, which closes the corners between straight
  // walls: a radius of 10 gives 62.83 / 32 + 0.2, about 2.16.
  const float wallLength = 2.0f * glm::pi<float>() * data.edgeRadius / kWalls + 0.2f;
  for (int i = 0; i < kWalls; ++i) {
    const float degrees = 360.0f * static_cast<float>(i) / kWalls;
    const float radians = glm::radians(degrees);
    SceneObject* wall = scene.CreateSceneObject("Edge " + std::to_string(i), carousel->transform());
    // Sine on x and cosine on z put wall 0 at +Z and, at 11.25 degrees a step, wall 8 at +X. The
    // same angle as yaw lays the wall's long side along the circle; with different angles the ring
    // would open.
    wall->transform()->SetLocalPosition(
        {std::sin(radians) * data.edgeRadius, 0.5f, std::cos(radians) * data.edgeRadius});
    wall->transform()->SetLocalEulerAngles({0.0f, degrees, 0.0f});
    // The collider is 3 high while the visible fence is 0.6: its centre at 0.5 - 0.2 = 0.3 makes
    // the fence stand from 0 to 0.6.
    wall->AddComponent<Platform::BoxCollider>()->SetSize({wallLength, 3.0f, 0.5f});
    Paint(wall, kFence);
    Shape(wall, PrimitiveShape::Box, {wallLength, 0.6f, 0.3f}, {0, -0.2f, 0});
  }

  // The player: moves on this object, faces its way on the model, its group trailing behind.
  SceneObject* playerObject = scene.CreateSceneObject("Player");
  playerObject->transform()->SetPosition(data.playerStart);
  // The model must be made before any other child of the player: CarouselPlayerController takes
  // child 0 as its model and looks for the animator there. The sensor therefore has to come later.
  const Model playerModel = MakeModel(scene, "Player", playerObject->transform());
  FloorBody(playerObject);
  auto* playerBody = playerObject->AddComponent<Platform::SphereCollider>();
  playerBody->SetRadius(0.4f);
  Unseen(playerObject);
  auto* player = playerObject->AddComponent<CarouselPlayerController>();
  player->movementMult = data.playerSpeed;
  player->rotationMult = data.playerTurnRate;
  player->shirtRef = playerModel.shirt;
  player->bottomRef = playerModel.bottom;
  // The slots hang under the model, not the moving object, so the group swings round with the
  // runner as it turns.
  player->exCharHolder = Slots(scene, playerModel.object->transform(), data.playerSlots);
  SceneObject* marker = scene.CreateSceneObject("PlayerMarker", playerModel.object->transform());
  Paint(marker, kMarker);
  Shape(marker, PrimitiveShape::Box, {0.35f, 0.35f, 0.35f}, {0, 2.35f, 0});
  std::vector<std::pair<std::shared_ptr<Platform::Texture>, glm::vec4>> shirtColours;
  for (std::size_t i = 0; i < level->charTextures.size(); ++i) {
    shirtColours.emplace_back(level->charTextures[i], kShirtColours[i % std::size(kShirtColours)]);
  }
  // Captures the colour list by reference, so the list has to be filled before the first call and
  // the lambda must stay inside this function.
  auto dress = [&shirtColours](const Model& model) {
    auto* look = model.object->AddComponent<CarouselShirtLook>();
    look->renderers = {model.shirt, model.bottom};
    look->colours = shirtColours;
  };
  dress(playerModel);
  // The sensor on an object of its own, so that only it (not the body's collider too) collects.
  SceneObject* playerSensorObject = scene.CreateSceneObject("Sensor", playerObject->transform());
  auto* playerSensor = playerSensorObject->AddComponent<Platform::SphereCollider>();
  playerSensor->SetRadius(data.playerSensorRadius);
  playerSensor->SetIsTrigger(true);
  // With mPlayer set and mChar left empty, CarouselHitController takes its player branch and
  // compares colours with GetPlayerID.
  playerSensorObject->AddComponent<CarouselHitController>()->mPlayer = player;

  // The people, in the order the colours are dealt.
  for (std::size_t i = 0; i < data.people.size(); ++i) {
    // List order decides the roles: the first four people become the rival leaders, the fifth gets
    // the player's colour, and the rest are followers. Moving an entry in the data therefore can
    // move a leader.
    SceneObject* personObject = scene.CreateSceneObject("Person " + std::to_string(i), carousel->transform());
    personObject->transform()->SetLocalPosition(data.people[i]);
    const Model model = MakeModel(scene, "Person", personObject->transform());
    dress(model);
    auto* body = FloorBody(personObject);
    body->SetDrag(5.0f);  // a pushed person comes to rest
    auto* solid = personObject->AddComponent<Platform::CapsuleCollider>();
    solid->SetRadius(0.35f);
    solid->SetHeight(1.8f);
    Unseen(personObject);
    SceneObject* claim = scene.CreateSceneObject("ClaimParticle", personObject->transform());
    claim->SetActive(false);
    auto* person = personObject->AddComponent<CarouselExCharController>();
    // Everybody gets the leader's speed, and slots below, because the roles are not known until
    // the colours are dealt.
    person->movementMult = data.leaderSpeed;
    person->shirtRef = model.shirt;
    person->bottomRef = model.bottom;
    person->mAnimator = model.animator;
    person->mRgbd = body;
    person->mCollider = solid;
    person->claimParticle = claim;
    person->exCharHolder = Slots(scene, model.object->transform(), data.leaderSlots);
    // The hit controller is looked up on the object of the touched collider, so it must sit beside
    // the sensor. Being apart from the solid collider also lets a collector switch off this sensor
    // alone when the person is taken.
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
    // CarouselPlayerController ends the play on touching an object with this tag, and hides that
    // object; the tag and the collider must therefore be on the car itself, not on the exit above
    // it.
    car->SetTag("Car");
    auto* box = car->AddComponent<Platform::BoxCollider>();
    box->SetSize(data.carSize);
    box->SetIsTrigger(true);
    Paint(car, kCar);
  }
  exits->SetActive(false);

  SceneObject* killers = scene.CreateSceneObject("KillerMen");
  for (int i = 0; i < 3; ++i) {
    SceneObject* killer = scene.CreateSceneObject("Killer " + std::to_string(i), killers->transform());
    // Three in a row, at x offsets -2, 0 and 2 and 4 units along +Z from where the player started,
    // not from where the play ends.
    killer->transform()->SetPosition(data.playerStart + glm::vec3(-2.0f + 2.0f * static_cast<float>(i), 0, 4.0f));
    Paint(killer, kKiller);
    Shape(killer, PrimitiveShape::Capsule, {0.6f, 1.9f, 0.6f}, {0, 0.95f, 0});
  }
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
  Label(scene, "Text", startHint, wide, "TAP TO START", 72);
  RectTransform* swerveHint = Element(scene, "SwerveTutorial", {540, 500}, wide, false);
  Label(scene, "Text", swerveHint, wide, "SWIPE TO MOVE", 64);
  RectTransform* findHint = Element(scene, "FindPeopleTutorial", {540, 1300}, wide, true);
  Label(scene, "Text", findHint, wide, "COLLECT EXACTLY THE RIGHT NUMBER OF YOUR COLOUR", 48);
  // Same centre and size as the find hint: shown together they would overlap, so this one starts
  // hidden.
  RectTransform* exitHint = Element(scene, "RunToExitTutorial", {540, 1300}, wide, false);
  Label(scene, "Text", exitHint, wide, "RUN TO AN EXIT!", 72);
  RectTransform* counterHolder = Element(scene, "CollectedAmount", {540, 1560}, {300, 120}, false);
  Platform::UI::Text* counter = Label(scene, "CollectedAmountText", counterHolder, {300, 120}, "", 80);
  RectTransform* timer = Element(scene, "Timer", {540, 1750}, {300, 140}, false);
  Platform::UI::Text* clock = Label(scene, "TimerText", timer, {300, 140}, "", 80);

  // Covers the full screen and starts hidden; the level controller activates it when it deals the
  // colours. CarouselJoystick measures pointer positions and does not use this rectangle.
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

  // The level controller was created first, but its links can be set only now that their targets
  // exist. Its methods test each reference and skip one that is empty, so a line left out here
  // shows as a missing effect rather than a crash.
  level->cameraController = camera;
  level->camPosRotOnFail = data.cameraOnFail;
  level->camPosRotOnSuccess = data.cameraOnSuccess;
  level->playerController = player;
  level->joyStickObj = joystickArea->sceneObject();
  level->killerMen = killers;
  level->exitPointsHolder = exits;
}

}  // namespace

// Ties the scene's name to the builder; it has to run before that scene is loaded by name.
void RegisterCarouselScene() { Platform::SceneLoader::Register(kCarouselSceneName, BuildCarouselScene); }

}  // namespace Vorn::Game::Levels::Carousel
