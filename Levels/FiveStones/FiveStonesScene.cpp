/*
 * Builds the whole five-stones scene in code from the loaded data. Build first creates the
 * objects, from camera and table to marbles, hand and screen UI, and fills in the references
 * between the managers last, when everything they point to exists. The game logic is the hub: it
 * receives the marbles, their spots, the hand, the curve and the borders. What the player should
 * not see yet is built all the same and switched off, so that play only has to toggle it.
 */
#include "Levels/FiveStones/FiveStonesScene.h"

#include <iterator>
#include <memory>
#include <string>

#include "Levels/FiveStones/FStoneBall.h"
#include "Levels/FiveStones/FStoneCamManager.h"
#include "Levels/FiveStones/FStoneGameLogic.h"
#include "Levels/FiveStones/FStoneGameManager.h"
#include "Levels/FiveStones/FStoneHand.h"
#include "Levels/FiveStones/FStoneJoyStick.h"
#include "Levels/FiveStones/FStoneUIManager.h"
#include "Levels/FiveStones/FiveStonesData.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Physics/SphereCollider.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/CameraBrain.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Render/Primitive.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Render/VirtualCamera.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Runtime/Game/Levels/Common/BaseLayer.h"
#include "Runtime/Game/Levels/Common/LevelUI.h"
#include "Runtime/Game/Levels/Common/MainCamera.h"
#include "Runtime/Game/Levels/Common/ScenePaint.h"

namespace Vorn::Game::Levels::FStone {
namespace {

using Common::AddButton;
using Common::AddLabel;
using Common::ScreenElement;
using Common::Paint;
using Platform::SceneObject;
using Platform::PrimitiveShape;
using Platform::Scene;
using Platform::Transform;
namespace UI = Platform::UI;

// Looks the data file leaves to the scene. The floor is a wooden table top; the marbles bright
// stones, each its own colour, in a red pouch until they are scattered; a falling stone's shadow a soft
// dark disc on the table. The hand is an open skin-coloured palm, as wide as three stones. The
// start button is a green bar, the tutorial's button the same; the joystick a pale ring and knob.
constexpr glm::vec4 kTable{0.6f, 0.42f, 0.25f, 1};
constexpr glm::vec4 kPouch{0.8f, 0.15f, 0.2f, 1};
constexpr glm::vec4 kStoneColours[] = {{0.95f, 0.25f, 0.2f, 1}, {0.2f, 0.5f, 0.95f, 1}, {1.0f, 0.8f, 0.1f, 1},
                                       {0.25f, 0.8f, 0.35f, 1}, {0.75f, 0.3f, 0.85f, 1}};
constexpr glm::vec4 kShadow{0, 0, 0, 0.4f};
constexpr glm::vec4 kSkin{0.95f, 0.78f, 0.65f, 1};
constexpr glm::vec4 kButton{0.2f, 0.7f, 0.3f, 1};

using Common::Shape;

// Rectangles are centre x, centre y, width, height, so this one covers x 0 to 1080 and y 0 to
// 1920.
constexpr glm::vec4 kFullScreen{540, 960, 1080, 1920};

// Returns the text component, not its element, so that a caller can keep it and change the words
// later, as is done for the timer.
UI::Text* Label(Scene& scene, const std::string& name, const glm::vec4& rect, UI::RectTransform* parent,
                const std::string& text, int fontSize) {
  return AddLabel(ScreenElement(scene, name, rect, parent), text, fontSize);
}

// The position is set before LookAt, because the direction to the target is worked out from where
// the object stands.
Platform::VirtualCamera* MakeView(Scene& scene, const std::string& name, const FiveStonesData::View& view) {
  SceneObject* object = scene.CreateSceneObject(name);
  object->transform()->SetPosition(view.position);
  object->transform()->LookAt(view.lookAt);
  auto* camera = object->AddComponent<Platform::VirtualCamera>();
  camera->SetPriority(view.priority);
  return camera;
}

// Play on activation is turned off, so the burst waits until it is asked for.
Platform::ParticleSystem* Particles(Scene& scene, const std::string& name, const glm::vec3& at) {
  SceneObject* object = scene.CreateSceneObject(name);
  object->transform()->SetPosition(at);
  auto* particles = object->AddComponent<Platform::ParticleSystem>();
  particles->SetDuration(1.5f);
  particles->SetPlayWhenActivated(false);
  return particles;
}

// The throw clip's length and the moment of its event come from the data; the other clips have
// fixed lengths.
std::shared_ptr<Platform::AnimatorController> HandController(const FiveStonesData& data) {
  Platform::AnimatorState throwState("Throw", data.throwClipLength, false);
  // The event has to be added before the state goes into the list below, because the list takes a
  // copy. Its name is the hand's own constant, which keeps sender and receiver in step.
  throwState.events.emplace_back(data.throwEventAt, FStoneHand::kThrowEvent);
  return Common::BaseLayerController(
      {Platform::AnimatorState("Idle", 1.0f, true), Platform::AnimatorState("Take", 0.3f, false), throwState,
       Platform::AnimatorState("Hold", 1.0f, true), Platform::AnimatorState("Wait", 1.0f, true)},
      "Idle");
}

// Without valid data nothing is created and the scene stays empty.
void Build(Scene& scene) {
  const std::optional<FiveStonesData> loaded = FiveStonesData::Load();
  if (!loaded) return;  // the error line names the fault
  // This refers to a local that ends with Build, so whatever the components need later must be
  // copied out of it.
  const FiveStonesData& data = *loaded;

  // Camera, its brain and the three views.
  auto* camera = Common::AddMainCamera(scene, data.startView.position);
  SceneObject* cameraObject = camera->sceneObject();
  // CamStart gets the same position and target, so the real camera already stands in the start
  // view.
  cameraObject->transform()->LookAt(data.startView.lookAt);
  camera->SetFieldOfView(data.fieldOfView);
  auto* brain = cameraObject->AddComponent<Platform::CameraBrain>();
  brain->SetDefaultBlendTime(data.blendTime);
  auto* camStart = MakeView(scene, "CamStart", data.startView);
  auto* camGame = MakeView(scene, "CamGame", data.gameView);
  auto* camCatch = MakeView(scene, "CamCatch", data.catchView);

  SceneObject* light = scene.CreateSceneObject("Light");
  light->transform()->SetEulerAngles(data.lightRotation);

  // The floor, on its own layer: the only thing the marbles' shadow ray sees.
  SceneObject* floor = scene.CreateSceneObject("Floor");
  floor->SetLayer(data.floorLayer);
  floor->transform()->SetPosition(data.floorCenter);
  floor->AddComponent<Platform::BoxCollider>()->SetSize(data.floorSize);
  Paint(floor, kTable);

  // This object and the next are bare markers: the logic is given their transforms and reads no
  // position from the data itself.
  SceneObject* startPoint = scene.CreateSceneObject("StartPosition");
  startPoint->transform()->SetPosition(data.startPosition);
  SceneObject* aimPoint = scene.CreateSceneObject("ActionMarbleAimPosition");
  aimPoint->transform()->SetPosition(data.aimPosition);

  // These three are created early because the loops below already need gameManager and logic.
  // Their links to one another follow at the end of Build.
  auto* gameManager = scene.CreateSceneObject("GameManager")->AddComponent<FStoneGameManager>();
  auto* camManager = scene.CreateSceneObject("CamManager")->AddComponent<FStoneCamManager>();
  auto* logic = scene.CreateSceneObject("GameLogic")->AddComponent<FStoneGameLogic>();

  // The pouch stands where the marbles start; it gives way to the marbles when they are released.
  SceneObject* pouch = scene.CreateSceneObject("Pouch");
  pouch->transform()->SetPosition(data.startPosition);
  Paint(pouch, kPouch);
  Shape(pouch, PrimitiveShape::Sphere, glm::vec3(0.35f));
  SceneObject* marbleRoot = scene.CreateSceneObject("Marbles");
  // Every spot is handed over, even beyond the number of marbles: 7 spots and 5 marbles leave two
  // spares. The data check rules out fewer spots than marbles.
  for (size_t i = 0; i < data.spots.size(); ++i) {
    SceneObject* spot = scene.CreateSceneObject("MarbleSpot" + std::to_string(i));
    spot->transform()->SetPosition(data.spots[i]);
    logic->marblePositions.push_back(spot->transform());
  }
  // All marbles start at the same point, inside the pouch. They are children of marbleRoot, so one
  // switch on the root shows or hides them together.
  for (int i = 0; i < data.marbleCount; ++i) {
    SceneObject* marble = scene.CreateSceneObject("Marble" + std::to_string(i), marbleRoot->transform());
    marble->transform()->SetPosition(data.startPosition);
    marble->AddComponent<Platform::SphereCollider>()->SetRadius(data.marbleRadius);
    // The body is felt, not seen (the mesh below shows the stone): drawn fully transparent.
    marble->AddComponent<Platform::Primitive>()->Set(PrimitiveShape::Sphere, glm::vec3(0), Platform::Color(0, 0, 0, 0));
    // Kinematic and without gravity, the body is not moved by the physics step; the fall speed is
    // given to the ball component instead.
    auto* body = marble->AddComponent<Platform::Rigidbody>();
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    SceneObject* mesh = scene.CreateSceneObject("Mesh", marble->transform());
    // The colours repeat when there are more marbles than entries: with five colours, marble 5
    // takes 5 % 5 = 0, the first one again.
    Paint(mesh, kStoneColours[static_cast<size_t>(i) % std::size(kStoneColours)]);
    // The mesh is sized by diameter and the collider by radius: a radius of 0.08 gives a mesh 0.16
    // wide, so the stone looks as big as it feels.
    Shape(mesh, PrimitiveShape::Sphere, glm::vec3(2 * data.marbleRadius));
    // The shadow is not a child of the marble, so it neither moves with it nor follows
    // marbleRoot's switch. That is why it gets its own SetActive(false) and the ball gets its
    // transform. At 2.2 radii it is a tenth wider than the stone.
    SceneObject* shadow = scene.CreateSceneObject("FakeShadow" + std::to_string(i));
    Paint(shadow, kShadow);
    shadow->Get<Platform::MeshRenderer>()->SetShadowCastingMode(Platform::ShadowCastingMode::Off);
    // The shadow is laid flat by turning its local XY onto the floor.
    Shape(shadow, PrimitiveShape::Quad, {2.2f * data.marbleRadius, 2.2f * data.marbleRadius, 0});
    shadow->SetActive(false);
    auto* ball = marble->AddComponent<FStoneBall>();
    ball->gameManager = gameManager;
    ball->ySpeed = data.ySpeed;
    // The data holds a layer number but the ray wants a bit mask: layer 8 becomes 1 << 8 = 256.
    // The floor object was put on the same layer above, and the two must stay equal.
    ball->layerMask = 1 << data.floorLayer;
    ball->shadowOffset = data.shadowOffset;
    ball->fakeShadow = shadow->transform();
    logic->marbles.push_back(marble->transform());
  }
  // Hidden until the logic activates it; the pouch stands in for the marbles meanwhile.
  marbleRoot->SetActive(false);

  // The hand: a trigger that catches, and the animator whose throw clip throws.
  SceneObject* hand = scene.CreateSceneObject("Hand");
  hand->transform()->SetPosition(data.startPosition);
  Paint(hand, kSkin);
  // The box is 0.1 thick and sits 0.05 below the origin, so the palm's upper face lies at the
  // hand's own height.
  Shape(hand, PrimitiveShape::Box, {0.5f, 0.1f, 0.4f}, {0, -0.05f, 0});
  auto* handShape = hand->AddComponent<Platform::SphereCollider>();
  handShape->SetRadius(data.handRadius);
  // As a trigger the sphere reports overlaps without pushing the marbles away.
  handShape->SetIsTrigger(true);
  auto* handBody = hand->AddComponent<Platform::Rigidbody>();
  handBody->SetIsKinematic(true);
  handBody->SetUseGravity(false);
  auto* animator = hand->AddComponent<Platform::Animator>(HandController(data));
  hand->AddComponent<FStoneHand>()->gameLogic = logic;

  // Screen UI.
  UI::RectTransform* tapToStartObject = ScreenElement(scene, "TapToStartObject", kFullScreen);
  auto* tapToStart =
      AddButton(scene, ScreenElement(scene, "TapToStart", data.startButton, tapToStartObject), "TAP TO START", 72);
  // The image is fetched, not added: AddButton has already put one on the element.
  tapToStart->sceneObject()->Get<UI::Image>()->SetColor(kButton);

  UI::RectTransform* inGameUI = ScreenElement(scene, "InGameUI", kFullScreen);
  UI::RectTransform* stickArea = ScreenElement(scene, "JoystickArea", kFullScreen, inGameUI);
  // Fully transparent, yet still an image that can receive presses, so a finger may land anywhere
  // on the screen. The ring and the knob below are taken out of raycasts, which leaves the press
  // to this area.
  stickArea->sceneObject()->AddComponent<UI::Image>()->SetColor({1, 1, 1, 0});
  // The base is two ranges wide, so its edge is where the knob's centre stops: a range of 120
  // gives a base of 240 and a knob of 120.
  UI::RectTransform* stickBase = ScreenElement(scene, "JoystickBase", {540, 400, 2 * data.joystickRange, 2 * data.joystickRange}, stickArea);
  auto* stickRing = stickBase->sceneObject()->AddComponent<UI::Image>();
  stickRing->SetRaycastTarget(false);
  stickRing->SetColor({1, 1, 1, 0.35f});
  // The knob must be a child of the base, since the joystick places it by its offset from there.
  UI::RectTransform* stickKnob = UI::CreateElement(scene, "JoystickKnob", stickBase);
  stickKnob->SetSizeDelta(glm::vec2(data.joystickRange));
  auto* knob = stickKnob->sceneObject()->AddComponent<UI::Image>();
  knob->SetRaycastTarget(false);
  knob->SetColor({1, 1, 1, 0.75f});
  // The joystick sits on the area and not on the ring, because the area is what receives the
  // pointer events.
  auto* joyStick = stickArea->sceneObject()->AddComponent<FStoneJoyStick>();
  joyStick->background = stickBase;
  joyStick->handle = stickKnob;
  joyStick->handleRange = data.joystickRange;
  joyStick->SetMoveThreshold(data.moveThreshold);

  UI::RectTransform* timer = ScreenElement(scene, "Timer", {540, 1760, 360, 120}, inGameUI);
  // The first text is made from the same count that the UI manager gets below, so 30 shows as
  // "0:30" before any counting.
  UI::Text* timerText = Label(scene, "TimerText", {540, 1760, 360, 120}, timer, "0:" + std::to_string(data.timerCount), 72);
  timer->sceneObject()->SetActive(false);
  UI::RectTransform* infoText = ScreenElement(scene, "InfoText", {540, 1560, 900, 140}, inGameUI);
  Label(scene, "InfoLabel", {540, 1560, 900, 140}, infoText, "Slide the hand under the falling stone", 48);
  infoText->sceneObject()->SetActive(false);
  UI::RectTransform* catchBallText = ScreenElement(scene, "CatchBallText", kFullScreen, inGameUI);
  Label(scene, "CatchBallLabel", {540, 1200, 900, 160}, catchBallText, "CATCH THE STONE!", 72);
  // The button is a child of the catch message, so both appear and disappear together.
  auto* swipeToPlay =
      AddButton(scene, ScreenElement(scene, "SwipeToPlay", data.tutorialButton, catchBallText), "PLAY", 72);
  swipeToPlay->sceneObject()->Get<UI::Image>()->SetColor(kButton);
  catchBallText->sceneObject()->SetActive(false);
  // The timer, the info text and the catch message were each switched off on their own as well, so
  // activating this parent brings up the joystick alone.
  inGameUI->sceneObject()->SetActive(false);

  // Panels are passed as scene objects, to be switched on and off, while buttons and the timer
  // text are passed as components.
  auto* uiManager = scene.CreateSceneObject("UIManager")->AddComponent<FStoneUIManager>();
  uiManager->gameManager = gameManager;
  uiManager->camManager = camManager;
  uiManager->joyStick = joyStick;
  uiManager->tapToStart = tapToStart;
  uiManager->swipeToPlay = swipeToPlay;
  uiManager->tapToStartObject = tapToStartObject->sceneObject();
  uiManager->inGameUI = inGameUI->sceneObject();
  uiManager->catchBallText = catchBallText->sceneObject();
  uiManager->timer = timer->sceneObject();
  uiManager->infoText = infoText->sceneObject();
  uiManager->timerText = timerText;
  uiManager->timerCount = data.timerCount;

  camManager->camBrain = brain;
  camManager->camStart = camStart;
  camManager->camGame = camGame;
  camManager->camCatch = camCatch;
  camManager->light = light->transform();

  // The game manager, the logic and the UI manager point to one another, directly or in a ring, so
  // no order of creation could supply all the links at once. They are filled in here.
  gameManager->gameLogic = logic;
  gameManager->camManager = camManager;
  gameManager->uiManager = uiManager;

  logic->gameManager = gameManager;
  logic->camManager = camManager;
  logic->uiManager = uiManager;
  // These two lists make the swap at release: the marbles come on and the pouch goes off.
  logic->activates.push_back(marbleRoot);
  logic->deActivates.push_back(pouch);
  logic->handTransform = hand->transform();
  logic->startPosition = startPoint->transform();
  logic->actionMarbleAimPosition = aimPoint->transform();
  // The curve carries its own copy of the keys, so it outlives the data read above.
  logic->releaseEase = data.ReleaseEase();
  // One burst sits where the marbles start, the other at the point where the thrown marble aims.
  logic->conffetti = Particles(scene, "Confetti", data.startPosition);
  logic->winConfetti = Particles(scene, "WinConfetti", data.aimPosition);
  logic->xBorders = data.xBorders;
  logic->handSpeed = data.handSpeed;
  logic->handAnimator = animator;
}

}  // namespace

// This only hands Build over under the scene's name, so it has to be called before that scene is
// loaded.
void RegisterFiveStonesScene() { Platform::SceneLoader::Register(kFiveStonesSceneName, Build); }

}  // namespace Vorn::Game::Levels::FStone
