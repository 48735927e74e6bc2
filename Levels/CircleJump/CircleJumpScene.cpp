/*
 * Builds the level in code and wires its objects to each other. CreateCharacter makes the same
 * body for the player and the rivals; the builder then adds the player or enemy component and
 * hands it the parts. The two controllers tie animation to play by event name: the character clip
 * ends a jump, the bar clip times the danger checks. The manager is created first because the
 * player, bar and UI point to it, and its own references are filled last, once those objects
 * exist.
 */
#include "Levels/CircleJump/CircleJumpScene.h"

#include <memory>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "Levels/CircleJump/BarSweep.h"
#include "Levels/CircleJump/CircleJumpAnimationEventCaller.h"
#include "Levels/CircleJump/CircleJumpEnemy.h"
#include "Levels/CircleJump/CircleJumpGameManager.h"
#include "Levels/CircleJump/CircleJumpPlayer.h"
#include "Levels/CircleJump/CircleJumpRotater.h"
#include "Levels/CircleJump/CircleJumpSceneData.h"
#include "Levels/CircleJump/CircleJumpTrigger.h"
#include "Levels/CircleJump/CircleUIManager.h"
#include "Levels/CircleJump/JumpPose.h"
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
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Runtime/Game/Levels/Common/BaseLayer.h"
#include "Runtime/Game/Levels/Common/LevelUI.h"
#include "Runtime/Game/Levels/Common/MainCamera.h"
#include "Runtime/Game/Levels/Common/ScenePaint.h"

namespace Vorn::Game::Levels::ZQ::CircleJump {
namespace {

using Common::AddLabel;
using Common::AnchoredElement;
using Platform::AnimatorController;
using Platform::AnimatorLayer;
using Platform::AnimatorState;
using Platform::SceneObject;
using Platform::Scene;

// Turns a +X vector of the given radius about +Y, then lifts it by height. Positive angles run
// towards -Z: radius 3 at 90 degrees gives (0, 0, -3), and at 180 degrees (-3, 0, 0).
glm::vec3 OnCircle(float radius, float degrees, float height = 0) {
  return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 1, 0)) * glm::vec3(radius, 0, 0) + glm::vec3(0, height, 0);
}

std::shared_ptr<const AnimatorController> CharacterController(float jumpLength) {
  AnimatorState jump("Jump", jumpLength, false);
  // The event time is a fraction of the clip, so a 0.7 second jump ends after 0.686 seconds. The
  // name must match the one the player's OnAnimationEvent tests; otherwise _isJump stays set, the
  // main collider stays off and the player cannot jump again.
  jump.events = {Platform::AnimationEvent(0.98f, "JumpEnd")};
  AnimatorLayer layer;
  layer.name = Common::kBaseLayer;
  // Idle and Win loop, while Jump plays once and relies on its event to lead back to Idle. The
  // state names must match those hashed in the player's constructor.
  layer.states = {AnimatorState("Idle", 1, true), jump, AnimatorState("Win", 1.5f, true)};
  auto controller = std::make_shared<AnimatorController>();
  controller->layers = {layer};
  return controller;
}

// One turn of the bar per loop at "Speed" 1, with the danger checks spread evenly over the turn.
std::shared_ptr<const AnimatorController> BarController(const CircleJumpSceneData& data) {
  AnimatorState sweep("Sweep", data.sweepLength, true);
  // Ties the clip's rate to the value the rotater sets, so the same name must appear here, in the
  // parameter list below and in its SetFloat call.
  sweep.speedParameter = "Speed";
  for (int i = 0; i < data.dangerChecksPerTurn; ++i) {
    // The cast keeps the division fractional. With 36 checks the events sit at 0, 1/36 and so on
    // up to 35/36; none is placed at 1, where the next loop's first event falls. A 36 second clip
    // then checks once a second at "Speed" 1 and every 0.05 seconds at 20.
    sweep.events.push_back(Platform::AnimationEvent(static_cast<float>(i) / data.dangerChecksPerTurn, "InvokeEvent"));
  }
  AnimatorLayer layer;
  layer.name = Common::kBaseLayer;
  layer.states = {sweep};
  auto controller = std::make_shared<AnimatorController>();
  controller->layers = {layer};
  controller->parameters = {Platform::AnimatorParameter("Speed", Platform::AnimatorParameterType::Float)};
  return controller;
}

// The parts of one new character that the builder passes on to other components, as plain pointers
// that this struct does not free.
struct Body {
  SceneObject* root = nullptr;
  Platform::CapsuleCollider* main = nullptr;
  Platform::Rigidbody* hips = nullptr;
  Platform::SphereCollider* hipsCollider = nullptr;
  Platform::Animator* animator = nullptr;
  Platform::MeshRenderer* renderer = nullptr;
};

// A character standing on the circle: a frozen body for the bar to touch, and a one-piece ragdoll.
Body CreateCharacter(Scene& scene, const std::string& name, const CircleJumpSceneData& data, float angle,
                     const glm::vec4& colour, const std::shared_ptr<const AnimatorController>& controller) {
  Body b;
  b.root = scene.CreateSceneObject(name);
  b.root->transform()->SetPosition(OnCircle(data.circleRadius, angle));
  auto* standing = b.root->AddComponent<Platform::Rigidbody>();
  standing->SetUseGravity(false);
  // With gravity off and all movement frozen, a touch of the bar is reported without pushing the
  // character off its place.
  standing->SetConstraints(Platform::RigidbodyConstraints::FreezeAll);
  b.main = b.root->AddComponent<Platform::CapsuleCollider>();
  b.main->SetRadius(data.characterRadius);
  b.main->SetHeight(data.characterHeight);
  b.main->SetDirection(1);
  // The root sits at ground level, so the capsule is raised by half its height: 1.8 gives a centre
  // at 0.9 and the feet at 0.
  b.main->SetCenter({0, data.characterHeight / 2, 0});
  b.animator = b.root->AddComponent<Platform::Animator>(controller);
  b.renderer = b.root->AddComponent<Platform::MeshRenderer>();
  auto material = Platform::Material::Create(name);
  material->SetColor(Platform::Color(colour));
  // The body's own material, which its airborne and fallen copies share, so a colour set on it shows on all.
  b.renderer->SetMaterial(material);
  const glm::vec3 bodySize{2 * data.characterRadius, data.characterHeight, 2 * data.characterRadius};

  SceneObject* hips = scene.CreateSceneObject("Hips", b.root->transform());
  hips->transform()->SetLocalPosition({0, data.characterHeight / 2, 0});
  b.hips = hips->AddComponent<Platform::Rigidbody>();
  // Kinematic until Fall releases it, so the hips stay with the standing root instead of dropping.
  b.hips->SetIsKinematic(true);
  b.hipsCollider = hips->AddComponent<Platform::SphereCollider>();
  b.hipsCollider->SetRadius(data.characterRadius);
  auto* fallenShape = hips->AddComponent<Platform::Primitive>()->Set(Platform::PrimitiveShape::Capsule, bodySize);
  fallenShape->SetEnabled(false);
  auto* fallen = hips->AddComponent<Platform::MeshRenderer>();
  fallen->SetSharedMaterial(material);
  fallen->SetEnabled(false);

  // The jump clip lifts the body a metre at the top of its arc.
  SceneObject* air = scene.CreateSceneObject("Air", b.root->transform());
  // Air sits at the root's origin, so its shape needs the half-height offset; the fallen shape
  // needs none because the hips are already raised by that amount.
  air->AddComponent<Platform::Primitive>()->Set(Platform::PrimitiveShape::Capsule, bodySize)->SetCenter({0, data.characterHeight / 2, 0});
  air->AddComponent<Platform::MeshRenderer>()->SetSharedMaterial(material);
  air->SetActive(false);
  auto* pose = b.root->AddComponent<JumpPose>();
  pose->animator = b.animator;
  pose->mainCollider = b.main;
  pose->standing = b.renderer;
  pose->air = air;
  pose->fallen = fallen;
  pose->fallenShape = fallenShape;
  pose->height = 1;
  return b;
}

}  // namespace

void BuildCircleJumpScene(Scene& scene, const CircleJumpSceneData& data) {
  Common::AddMainCamera(scene, data.cameraPosition, data.cameraEuler);

  SceneObject* ground = scene.CreateSceneObject("Ground");
  ground->transform()->SetPosition({0, -0.5f, 0});
  // The box is 1 thick and centred at -0.5, so its top lies at height 0, where the characters
  // stand. A circle radius of 3 gives a 22 by 22 ground.
  ground->AddComponent<Platform::BoxCollider>()->SetSize({4 * data.circleRadius + 10, 1, 4 * data.circleRadius + 10});
  // Looks: a sand ground with the circle as a white ring on it, the bar dark red; the player
  // green while safe and red in danger, the rivals blue (the colours are in the level's data).
  Common::Paint(ground, {0.85f, 0.75f, 0.55f, 1});
  SceneObject* circle = scene.CreateSceneObject("Circle");
  // The ring is made of two discs: with radius 3, a white one 6.3 across under a sand one 5.7
  // across leaves a band 0.3 wide, centred on the line the characters stand on.
  circle->AddComponent<Platform::Primitive>()->Set(Platform::PrimitiveShape::Cylinder,
                                                   {2 * data.circleRadius + 0.3f, 0.02f, 2 * data.circleRadius + 0.3f},
                                                   {1, 1, 1, 1});
  SceneObject* inside = scene.CreateSceneObject("CircleInside", circle->transform());
  // Lifted slightly so the two top faces do not lie in one plane and flicker.
  inside->transform()->SetLocalPosition({0, 0.005f, 0});
  inside->AddComponent<Platform::Primitive>()->Set(Platform::PrimitiveShape::Cylinder,
                                                   {2 * data.circleRadius - 0.3f, 0.02f, 2 * data.circleRadius - 0.3f},
                                                   {0.78f, 0.66f, 0.45f, 1});

  auto* manager = scene.CreateSceneObject("GameManager")->AddComponent<CircleJumpGameManager>();

  const auto characterAnim = CharacterController(data.jumpLength);
  Body playerBody = CreateCharacter(scene, "Player", data, data.playerAngle, data.normalColor, characterAnim);
  auto* player = playerBody.root->AddComponent<CircleJumpPlayer>();
  // Fall pushes the first body in this list, so the hips must stay first if more are added.
  player->allRbs = {playerBody.hips};
  player->lowRagdollColliders = {playerBody.hipsCollider};
  player->mainCollider = playerBody.main;
  player->deadForce = data.deadForce;
  player->animator = playerBody.animator;
  player->gameManager = manager;
  player->hareRenderer = playerBody.renderer;
  player->normalColor = Platform::Color(data.normalColor);
  player->dangerColor = Platform::Color(data.dangerColor);

  CircleJumpEnemy* enemies[2] = {nullptr, nullptr};
  Platform::CapsuleCollider* enemyColliders[2] = {nullptr, nullptr};
  const float enemyAngles[2] = {data.enemy1Angle, data.enemy2Angle};
  for (int i = 0; i < 2; ++i) {
    Body body = CreateCharacter(scene, "Enemy" + std::to_string(i + 1), data, enemyAngles[i], data.enemyColor,
                                characterAnim);
    auto* enemy = body.root->AddComponent<CircleJumpEnemy>();
    enemy->allRbs = {body.hips};
    enemy->lowRagdollColliders = {body.hipsCollider};
    enemy->mainCollider = body.main;
    enemy->deadForce = data.deadForce;
    enemy->animator = body.animator;
    enemy->maxJumpInterval = data.maxJumpInterval;
    enemies[i] = enemy;
    enemyColliders[i] = body.main;
  }

  // The bar: a kinematic body turned by its animation, with a danger point ahead of each end.
  SceneObject* bar = scene.CreateSceneObject("Bar");
  bar->transform()->SetPosition({0, data.barHeight, 0});
  auto* barBody = bar->AddComponent<Platform::Rigidbody>();
  // A kinematic body is not pushed back by the characters it touches.
  barBody->SetIsKinematic(true);
  barBody->SetUseGravity(false);
  bar->AddComponent<Platform::BoxCollider>()->SetSize(data.barSize);
  Common::Paint(bar, {0.55f, 0.1f, 0.1f, 1});
  auto* barAnimator = bar->AddComponent<Platform::Animator>(BarController(data));
  bar->AddComponent<BarSweep>()->animator = barAnimator;
  auto* rotater = bar->AddComponent<CircleJumpRotater>();
  rotater->animator = barAnimator;
  rotater->maxSpeed = data.maxSpeed;
  rotater->initialSpeed = data.initialSpeed;
  rotater->acceleration = data.acceleration;
  rotater->gameManager = manager;
  rotater->player = player;
  rotater->enemy1 = enemies[0];
  rotater->enemy2 = enemies[1];
  auto* caller = bar->AddComponent<CircleJumpAnimationEventCaller>();
  CircleJumpTrigger* triggers[2] = {nullptr, nullptr};
  for (int i = 0; i < 2; ++i) {
    SceneObject* point = scene.CreateSceneObject("DangerPoint" + std::to_string(i + 1), bar->transform());
    // The points are children of the bar, so they turn with it. With dangerAhead 30 they sit at 30
    // and 210 degrees, one for each bar end, at the bar's own height.
    point->transform()->SetLocalPosition(OnCircle(data.circleRadius, data.dangerAhead + 180.0f * i));
    auto* trigger = point->AddComponent<CircleJumpTrigger>();
    trigger->radius = data.dangerRadius;
    // The overlap query returns colliders, while the components set below are what the trigger
    // then calls, so each pair must belong to the same character.
    trigger->player = playerBody.main;
    trigger->enemy1 = enemyColliders[0];
    trigger->enemy2 = enemyColliders[1];
    trigger->playerSC = player;
    trigger->enemy1SC = enemies[0];
    trigger->enemy2SC = enemies[1];
    triggers[i] = trigger;
  }
  caller->cjt1 = triggers[0];
  caller->cjt2 = triggers[1];

  Platform::UI::RectTransform* canvas = Platform::UI::CreateElement(scene, "Canvas");
  canvas->SetAnchors({0, 0}, {1, 1});
  canvas->SetSizeDelta({0, 0});
  // The start button sits below the circle, so the circle and the three characters show around it.
  Platform::UI::RectTransform* startRect = AnchoredElement(scene, "TapToStart", canvas, {0.5f, 0.5f}, {0, -520}, {700, 200});
  startRect->sceneObject()->AddComponent<Platform::UI::Image>()->SetColor({1, 0.8f, 0.2f, 1});
  auto* startButton = startRect->sceneObject()->AddComponent<Platform::UI::Button>();
  AddLabel(AnchoredElement(scene, "StartLabel", startRect, {0.5f, 0.5f}, {0, 0}, {660, 160}), data.startText, 70);
  Platform::UI::RectTransform* hint = AnchoredElement(scene, "TapToJump", canvas, {0.5f, 0}, {0, 400}, {800, 160});
  AddLabel(hint, data.tapToJumpText, 70);
  // Hidden until the first danger makes FreezeTime ask the manager to show it.
  hint->sceneObject()->SetActive(false);

  auto* ui = scene.CreateSceneObject("UIManager")->AddComponent<CircleUIManager>();
  ui->taptoStart = startButton;
  ui->gameManager = manager;
  ui->tapToJump = hint->sceneObject();

  // The manager skips null references without a word, so one left out here would silently drop its
  // part of the outcome.
  manager->player = player;
  manager->enemy1 = enemies[0];
  manager->enemy2 = enemies[1];
  manager->rotater = rotater;
  manager->uIManager = ui;
}

void RegisterCircleJumpScene() {
  Platform::SceneLoader::Register(kCircleJumpSceneName, [](Scene& scene) {
    // When the data fails to load, the optional is empty and the scene gets no objects rather than
    // half of them.
    if (const auto data = LoadCircleJumpSceneData()) BuildCircleJumpScene(scene, *data);
  });
}

}  // namespace Vorn::Game::Levels::ZQ::CircleJump
