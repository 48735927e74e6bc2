/*
 * Builds the whole red-green level in code from data that has already been checked.
 * BuildRedGreenScene creates the ground, doll, runners, lamps and UI, and links their components
 * through public fields as it goes, so a link can only be set once both ends exist. The helpers
 * before it make the animator controllers, whose state and parameter names must match the strings
 * that the behaviours hash and the colour tables list. RegisterRedGreenScene ties the builder to
 * the scene's name, and the data is read each time the registered function runs.
 */
#include "Levels/RedGreen/RedGreenScene.h"

#include <memory>
#include <string>

#include "Levels/RedGreen/DollTurn.h"
#include "Levels/RedGreen/LightColours.h"
#include "Levels/RedGreen/RedGreenAIManager.h"
#include "Levels/RedGreen/RedGreenBossManager.h"
#include "Levels/RedGreen/RedGreenGameManager.h"
#include "Levels/RedGreen/RedGreenInputManager.h"
#include "Levels/RedGreen/RedGreenLightManager.h"
#include "Levels/RedGreen/RedGreenPlayerBehaviour.h"
#include "Levels/RedGreen/RedGreenUIManager.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Animation/AnimatorController.h"
#include "Platform/Animation/LookAtConstraint.h"
#include "Platform/Animation/Rig.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Color.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Primitive.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Runtime/Game/Levels/Common/BaseLayer.h"
#include "Runtime/Game/Levels/Common/MainCamera.h"
#include "Runtime/Game/Levels/Common/ScenePaint.h"

namespace Vorn::Game::Levels::RedGreenLight {
namespace {

using Common::Paint;
using Platform::AnimatorCondition;
using Platform::AnimatorController;
using Platform::AnimatorLayer;
using Platform::AnimatorParameter;
using Platform::AnimatorParameterType;
using Platform::AnimatorState;
using Platform::AnimatorTransition;
using Platform::SceneObject;
using Platform::PrimitiveShape;
using Platform::Scene;

// Looks the data file leaves to the scene: a runner is a person-sized capsule; the doll a giant in an
// orange dress with a pale head and black eyes, three times a runner's height, so it reads from the
// start line, its back to the field while the light is green; the
// lamps a bar above her head, dark while green, amber while she turns, red on red; the on-screen stop
// light green on green and red otherwise, in the top right corner clear of the clock and the doll.
constexpr glm::vec3 kRunnerSize{0.7f, 1.8f, 0.7f};
constexpr glm::vec4 kDressColour{0.95f, 0.5f, 0.15f, 1};
constexpr glm::vec4 kHeadColour{0.98f, 0.85f, 0.7f, 1};
constexpr glm::vec4 kEyeColour{0.1f, 0.1f, 0.1f, 1};
// Also the paint the lamps are created with, so they look right for green before any light message
// arrives.
constexpr glm::vec4 kLampOff{0.25f, 0.25f, 0.25f, 1};
constexpr glm::vec4 kLampFlash{1.0f, 0.7f, 0.1f, 1};
// Shared by the lamps on red and the stop light, so changing it alters both.
constexpr glm::vec4 kRed{0.95f, 0.12f, 0.1f, 1};
constexpr glm::vec4 kGreen{0.2f, 0.85f, 0.3f, 1};

using Common::Shape;

std::shared_ptr<const AnimatorController> Controller(std::vector<AnimatorLayer> layers,
                                                     std::vector<AnimatorParameter> parameters = {}) {
  // Filled while still mutable, then returned as a pointer to const, which lets several animators
  // share one controller without changing it.
  auto controller = std::make_shared<AnimatorController>();
  controller->layers = std::move(layers);
  controller->parameters = std::move(parameters);
  return controller;
}

AnimatorLayer Layer(std::string name, std::vector<AnimatorState> states) {
  AnimatorLayer layer;
  layer.name = std::move(name);
  layer.states = std::move(states);
  return layer;
}

// Doll: body on layer 0, head on layer 1.
std::shared_ptr<const AnimatorController> DollController() {
  // The order of this list gives the layers their indexes, so the body has to stay ahead of the
  // head.
  return Controller({Layer("Body", {AnimatorState("Idle", 2, true), AnimatorState("Fire", 0.6f)}),
                     Layer("Head", {AnimatorState("CloseEyes", 0.5f), AnimatorState("OpenEyes", 0.5f),
                                    AnimatorState("SearchAround", 1.2f, true)})});
}

// Runner: "Move" 0 idle, 1 run, 2 to 9 standing poses; "Death" trigger; "Win" -1 none, 0 or 1.
std::shared_ptr<const AnimatorController> RunnerController() {
  AnimatorState locomotion("Locomotion", 1, true);
  // "Win" picks one of two end states by its exact value. Neither they nor "Death" list a
  // transition of their own back to locomotion.
  locomotion.transitions = {
      AnimatorTransition("Win0", {AnimatorCondition(AnimatorCondition::Mode::Equals, "Win", 0)}, 0.1f),
      AnimatorTransition("Win1", {AnimatorCondition(AnimatorCondition::Mode::Equals, "Win", 1)}, 0.1f)};
  AnimatorLayer layer = Layer(Common::kBaseLayer, {locomotion, AnimatorState("Death", 1.5f), AnimatorState("Win0", 2, true),
                                       AnimatorState("Win1", 2, true)});
  // Attached to any state rather than to locomotion, so a shot takes effect whatever the runner is
  // playing.
  layer.anyState = {AnimatorTransition("Death", {AnimatorCondition(AnimatorCondition::Mode::If, "Death")}, 0.05f)};
  AnimatorParameter win("Win", AnimatorParameterType::Int);
  // The default must be neither 0 nor 1. With 0, the "Win0" condition would hold from the start
  // and the runner would celebrate before it had moved.
  win.defaultInt = -1;
  return Controller({layer}, {AnimatorParameter("Move", AnimatorParameterType::Float),
                              AnimatorParameter("Death", AnimatorParameterType::Trigger), win});
}

std::shared_ptr<const AnimatorController> LampController() {
  // RedGreenLightManager hashes these three names and the lamps' colour table lists them again, so
  // a renamed state has to be changed in all three places.
  return Controller({Layer(Common::kBaseLayer, {AnimatorState("LightOff", 1, true), AnimatorState("LightOn", 1, true),
                                    AnimatorState("LightFlash", 0.4f, true)})});
}

std::shared_ptr<const AnimatorController> StopLightController() {
  // These names are repeated as keys in the stop light's colour table further down.
  return Controller({Layer(Common::kBaseLayer, {AnimatorState("RunLight", 1, true), AnimatorState("StopLight", 1, true)})});
}

// Makes a runner as a root that moves and a "Model" child that is seen. The doll and game manager
// links stay unset here; the caller fills them in once all runners exist.
RedGreenPlayerBehaviour* CreateRunner(Scene& scene, const std::string& name, const RunnerData& data,
                                      const glm::vec4& colour, const std::shared_ptr<const AnimatorController>& anim) {
  SceneObject* object = scene.CreateSceneObject(name);
  object->transform()->SetPosition(data.position);
  // Has to remain the root's first child, because the player's finish turn rotates child 0.
  SceneObject* model = scene.CreateSceneObject("Model", object->transform());
  Paint(model, colour);
  // Raised by half its height, 0.9 of 1.8, so the runner's feet rather than its middle sit at the
  // root's position.
  Shape(model, PrimitiveShape::Capsule, kRunnerSize, {0, 0.5f * kRunnerSize.y, 0});
  auto* runner = object->AddComponent<RedGreenPlayerBehaviour>();
  runner->anim = object->AddComponent<Platform::Animator>(anim);
  runner->id = data.id;
  runner->moveSpeed = data.moveSpeed;
  runner->accelerationSpeed = data.accelerationSpeed;
  return runner;
}

// Places a label of fixed size at one anchor point of its parent; `position` is the offset from
// that point.
Platform::UI::Text* CreateText(Scene& scene, const std::string& name, Platform::UI::RectTransform* parent,
                               glm::vec2 anchor, glm::vec2 position, const std::string& text, int size) {
  Platform::UI::RectTransform* rect = Platform::UI::CreateElement(scene, name, parent);
  // Equal minimum and maximum anchors keep the label from stretching with the parent, so the size
  // below is its real size.
  rect->SetAnchors(anchor, anchor);
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta({800, 160});
  auto* label = rect->sceneObject()->AddComponent<Platform::UI::Text>();
  label->SetText(text);
  label->SetFontSize(size);
  // Keeps the label out of UI hit testing, so it does not take touches.
  label->SetRaycastTarget(false);
  return label;
}

}  // namespace

// Expects ids of 1 to n in `data.ais`, each once, as the parser guarantees: they index the doll's
// runner list directly, without a bounds check.
void BuildRedGreenScene(Scene& scene, const RedGreenSceneData& data) {
  Common::AddMainCamera(scene, data.cameraPosition, data.cameraEuler);

  SceneObject* ground = scene.CreateSceneObject("Ground");
  ground->transform()->SetPosition(data.groundPosition);
  ground->transform()->SetLocalScale(data.groundScale);
  Paint(ground, data.groundColor);
  SceneObject* finish = scene.CreateSceneObject("FinishLine");
  // The line lies on the ground's top face, wide enough to read from the start.
  const float groundTop = data.groundPosition.y + 0.5f * data.groundScale.y;
  // With a ground centre at y -0.5 and a height of 1, the top is at 0. The line's centre is then
  // at 0.01 and its 0.02 thickness rests exactly on the ground. It is centred on the z that
  // PlayerMovement tests, so the picture and the rule agree.
  finish->transform()->SetPosition({data.groundPosition.x, groundTop + 0.01f, RedGreenPlayerBehaviour::kFinishZ});
  finish->transform()->SetLocalScale({data.groundScale.x, 0.02f, 0.5f});
  Paint(finish, data.finishColor);

  // Managers first: they listen to the light before anyone else does.
  auto* gameManager = scene.CreateSceneObject("GameManager")->AddComponent<RedGreenGameManager>();

  SceneObject* doll = scene.CreateSceneObject("Doll");
  doll->transform()->SetPosition(data.dollPosition);
  // Half a turn makes the doll's local +z point to world -z. Everything parented to her, such as
  // the eyes and the aim target, is placed in that turned frame.
  doll->transform()->SetEulerAngles({0, 180, 0});
  // The doll's body turns on a pivot of its own; the laser stays on the doll.
  SceneObject* pivot = scene.CreateSceneObject("DollPivot", doll->transform());
  SceneObject* dress = scene.CreateSceneObject("DollBody", pivot->transform());
  Paint(dress, kDressColour);
  Shape(dress, PrimitiveShape::Capsule, {2.2f, 4.2f, 2.2f}, {0, 2.1f, 0});
  // The head follows the laser's height: an offset of 4 puts the head's centre at 4.3 and the eyes
  // at 4.4, so the beam starts just below the middle of the head.
  const float headY = data.laserOffset.y + 0.3f;
  SceneObject* head = scene.CreateSceneObject("DollHead", pivot->transform());
  Paint(head, kHeadColour);
  Shape(head, PrimitiveShape::Sphere, glm::vec3(1.7f), {0, headY, 0});
  for (float side : {-0.32f, 0.32f}) {
    SceneObject* eye = scene.CreateSceneObject("DollEye", pivot->transform());
    Paint(eye, kEyeColour);
    // The eye's centre lies about 0.82 from the head's centre, just inside the head's radius of
    // 0.85, so part of each eye stands out of the surface.
    Shape(eye, PrimitiveShape::Sphere, glm::vec3(0.28f), {side, headY + 0.1f, 0.75f});
  }
  auto* boss = doll->AddComponent<RedGreenBossManager>();
  boss->anim = doll->AddComponent<Platform::Animator>(DollController());
  // The pivot's turn reads the same animator that the doll's manager drives, so there is one
  // source for her state.
  pivot->AddComponent<DollTurn>()->animator = boss->anim;
  boss->aimRig = scene.CreateSceneObject("AimRig", doll->transform())->AddComponent<Platform::Rig>();
  // At zero weight the rig has no effect on the pose until something raises it.
  boss->aimRig->SetWeight(0);
  SceneObject* aimTarget = scene.CreateSceneObject("AimTarget", doll->transform());
  aimTarget->transform()->SetLocalPosition({0, data.laserOffset.y, 2});
  boss->aimTarget = aimTarget->transform();
  // The constraint points the aim's forward axis at the runner; the beam below it is turned so that
  // its x axis, the one the shot stretches, runs along that forward axis. A beam of x scale
  // 15.75 * distance then reaches the runner.
  SceneObject* aim = scene.CreateSceneObject("LaserAim", doll->transform());
  // The aim is a separate object because the constraint rotates it; the beam's own fixed turn is
  // then kept in the child.
  aim->transform()->SetLocalPosition(data.laserOffset);
  SceneObject* laser = scene.CreateSceneObject("FireLaser", aim->transform());
  laser->transform()->SetLocalEulerAngles({0, -90, 0});
  Paint(laser, data.laserColor);
  constexpr float kBeamUnit = 1.0f / 15.75f;
  // Shifted by half its length, the beam starts at the aim and grows only outwards when stretched.
  // For a runner 10 away the x scale is 157.5, and 157.5 / 15.75 gives a length of 10.
  Shape(laser, PrimitiveShape::Box, {kBeamUnit, 0.08f, 0.08f}, {0.5f * kBeamUnit, 0, 0});
  boss->fireLaser = laser->transform();
  boss->fireLaserLook = aim->AddComponent<Platform::LookAtConstraint>();

  auto* aiManager = scene.CreateSceneObject("AIManager")->AddComponent<RedGreenAIManager>();

  // One controller serves every runner; each still gets an animator of its own.
  const auto runnerAnim = RunnerController();
  RedGreenPlayerBehaviour* player = CreateRunner(scene, "Player", data.player, data.playerColor, runnerAnim);
  // One slot more than there are computer runners, as slot 0 is the player's. Eight computer
  // runners give slots 0 to 8.
  boss->players.assign(data.ais.size() + 1, nullptr);
  boss->players[0] = player;
  for (size_t i = 0; i < data.ais.size(); ++i) {
    const RunnerData& ai = data.ais[i];
    RedGreenPlayerBehaviour* runner =
        CreateRunner(scene, "Runner " + std::to_string(ai.id), ai, data.aiColor, runnerAnim);
    aiManager->ais.push_back(runner);
    // This list is ordered by id, while the AI manager's keeps the order of the data, so an index
    // into one is not valid for the other.
    boss->players[ai.id] = runner;
    // Replacements wait off the field until a shot brings them in.
    if (static_cast<int>(i) >= RedGreenAIManager::kStartRunners) runner->sceneObject()->SetActive(false);
  }
  // Includes the player and the inactive replacements. Each slot is used without a null check,
  // which holds because the ids fill the list without gaps.
  for (const auto& runner : boss->players) {
    runner->bossManager = boss;
    runner->gameManager = gameManager;
  }
  aiManager->player = player;
  aiManager->bossManager = boss;
  aiManager->shootList = data.shootList;
  aiManager->aiPosByPlayerBased = data.aiPosByPlayerBased;
  boss->aiManager = aiManager;
  boss->gameManager = gameManager;

  SceneObject* lamps = scene.CreateSceneObject("Lamps");
  // Set from the doll's position but not parented to her, so the lamps do not take on her half
  // turn.
  lamps->transform()->SetPosition({data.dollPosition.x, data.dollPosition.y + 6, data.dollPosition.z});
  auto* lightManager = lamps->AddComponent<RedGreenLightManager>();
  lightManager->anim = lamps->AddComponent<Platform::Animator>(LampController());
  Paint(lamps, kLampOff);
  Shape(lamps, PrimitiveShape::Box, {3.0f, 0.5f, 0.5f});
  auto* lampColours = lamps->AddComponent<LightColours>();
  lampColours->animator = lightManager->anim;
  lampColours->colours = {{"LightOff", kLampOff}, {"LightFlash", kLampFlash}, {"LightOn", kRed}};
  // The renderer is looked up, not added, so this has to come after the calls that paint and shape
  // the bar.
  lampColours->renderer = lamps->Get<Platform::Renderer>();

  Platform::UI::RectTransform* canvas = Platform::UI::CreateElement(scene, "Canvas");
  // Anchors at opposite corners with no extra size make the canvas fill the screen.
  canvas->SetAnchors({0, 0}, {1, 1});
  canvas->SetSizeDelta({0, 0});
  Platform::UI::RectTransform* stopLight = Platform::UI::CreateElement(scene, "StopLight", canvas);
  // Anchored to the top right corner, so the negative offsets below move it inwards, left and
  // down.
  stopLight->SetAnchors({1, 1}, {1, 1});
  // Clear of the menu's right-hand column (gear, offer), which lies over the level until the first touch.
  stopLight->SetAnchoredPosition({-240, -330});
  stopLight->SetSizeDelta({180, 180});
  auto* stopLightImage = stopLight->sceneObject()->AddComponent<Platform::UI::Image>();
  stopLightImage->SetRaycastTarget(false);
  // Matches the green light that the game manager starts with.
  stopLightImage->SetColor(kGreen);
  // The text repeats RedGreenGameManager::kPlayTime by hand; if the play time changes, this has to
  // follow.
  Platform::UI::Text* timer = CreateText(scene, "Timer", canvas, {0.5f, 1}, data.timerPosition, "00:31", 90);
  Platform::UI::Text* tutorial = CreateText(scene, "Tutorial", canvas, {0.5f, 0}, {0, 400}, data.tutorialText, 70);
  Platform::UI::Text* warning = CreateText(scene, "Warning", canvas, {0.5f, 0.5f}, {0, 0}, data.warningText, 80);
  // Built like the other labels but hidden, so the play opens without the warning.
  warning->sceneObject()->SetActive(false);
  auto* ui = scene.CreateSceneObject("UIManager")->AddComponent<RedGreenUIManager>();
  ui->stopLight = stopLight->sceneObject()->AddComponent<Platform::Animator>(StopLightController());
  auto* stopLightColours = stopLight->sceneObject()->AddComponent<LightColours>();
  stopLightColours->animator = ui->stopLight;
  stopLightColours->colours = {{"RunLight", kGreen}, {"StopLight", kRed}};
  // The lamps' table colours a renderer, this one a UI image.
  stopLightColours->image = stopLightImage;
  ui->tutorial = tutorial->sceneObject();
  ui->warning = warning->sceneObject();
  ui->timer = timer;

  // Set last because the game manager was created before the UI and the lamps it refers to.
  gameManager->uiManager = ui;
  gameManager->lightManager = lightManager;

  auto* input = scene.CreateSceneObject("InputManager")->AddComponent<RedGreenInputManager>();
  // The input drives this one runner, the one with id 0.
  input->player = player;
  input->gameManager = gameManager;
}

void RegisterRedGreenScene() {
  Platform::SceneLoader::Register(kRedGreenSceneName, [](Scene& scene) {
    // Without valid data nothing is built, so the builder never sees half-read values.
    if (const auto data = LoadRedGreenSceneData()) BuildRedGreenScene(scene, *data);
  });
}

}  // namespace Vorn::Game::Levels::RedGreenLight
