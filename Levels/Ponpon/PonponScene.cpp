/*
 * Builds the whole level in code when the scene is loaded: ground, character, ball, screen UI and
 * the components that run them. Build reads the data file first, then creates the scope, then the
 * objects, copying the data values into the components' public fields and linking the components
 * to each other. The references needed by the scope go into the installer last. Tags and animator
 * state names are the hidden links here: PonponBall tells contacts apart by tag, and the ball and
 * the player's controller play states by the hash of their name.
 */
#include "Levels/Ponpon/PonponScene.h"

#include <memory>
#include <string>

#include "Levels/Ponpon/PonponBall.h"
#include "Levels/Ponpon/PonponBodyFollow.h"
#include "Levels/Ponpon/PonponData.h"
#include "Levels/Ponpon/PonponLevelview.h"
#include "Levels/Ponpon/PonponPlayerController.h"
#include "Levels/Ponpon/PonponScope.h"
#include "Levels/Ponpon/PonponScopeInstaller.h"
#include "Levels/Ponpon/PonponTimer.h"
#include "Platform/Animation/AnimatorController.h"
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
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Runtime/Game/Levels/Common/AddLevelScope.h"
#include "Runtime/Game/Levels/Common/BaseLayer.h"
#include "Runtime/Game/Levels/Common/LevelUI.h"
#include "Runtime/Game/Levels/Common/MainCamera.h"
#include "Runtime/Game/Levels/Common/ScenePaint.h"

namespace Vorn::Game::Levels::Ponpon {
namespace {

using Common::AddLabel;
using Common::AnchoredElement;
using Platform::AnimatorController;
using Platform::AnimatorState;
using Platform::AnimatorTransition;
using Common::Paint;
using Platform::SceneObject;
using Platform::PrimitiveShape;
using Platform::Scene;
namespace UI = Platform::UI;

// Looks the data file leaves to the scene: the character stands just behind the ball's plane, a blue
// capsule body with a pale head, 1.8 m tall; the leg's target, the part that kicks, is a dark shoe.
constexpr glm::vec4 kBodyColour{0.2f, 0.4f, 0.9f, 1};
constexpr glm::vec4 kHeadColour{0.98f, 0.85f, 0.7f, 1};
constexpr glm::vec4 kShoeColour{0.15f, 0.15f, 0.3f, 1};
// Offset along positive z, which puts the body farther than the leg's target from a camera at
// negative z, such as the default -10.
constexpr float kBodyBehind = 0.6f;

using Common::Shape;

// One layer starting in "Idle"; `states` follow it. A non-looping state goes back to "Idle" at its end
// when `backToIdle` is set.
std::shared_ptr<AnimatorController> Controller(std::vector<AnimatorState> states, bool backToIdle) {
  // "Idle" goes in first and is also the target of the return transitions added below, so the two
  // names must match.
  std::vector<AnimatorState> all{AnimatorState("Idle", 1.0f, true)};
  for (AnimatorState& state : states) {
    // An exit time of 1.0 lets the state play to its end before a 0.1 blend into "Idle". Looping
    // states get no such transition and run until something else is played.
    if (backToIdle && !state.loop) state.transitions.push_back(AnimatorTransition::AtExitTime("Idle", 1.0f, 0.1f));
    all.push_back(std::move(state));
  }
  return Common::BaseLayerController(std::move(all), "Idle");
}

Platform::Animator* AnimatorOn(SceneObject* object, std::shared_ptr<AnimatorController> controller) {
  auto* animator = object->AddComponent<Platform::Animator>();
  animator->SetController(std::move(controller));
  return animator;
}

void Build(Scene& scene) {
  const std::optional<PonponData> loaded = PonponData::Load();
  // Nothing has been created yet, so bad data leaves the scene without any half-built objects.
  if (!loaded) return;  // the error line names the fault
  const PonponData& data = *loaded;

  // The scope comes first so that it is built before anything else wakes.
  auto* installer =
      Common::AddLevelScope<PonponScope, PonponScopeInstaller>(scene, "PonponScope", "PonponScopeInstaller");

  auto* camera = Common::AddMainCamera(scene, data.cameraPosition);
  camera->SetFieldOfView(data.fieldOfView);

  // The ground: any touch of it counts against the player.
  SceneObject* ground = scene.CreateSceneObject("Ground");
  // PonponBall::OnContactBegin looks for this tag; without it a touch of the ground would neither
  // restart the count nor put the ball back.
  ground->SetTag(PonponBall::kGroundTag);
  ground->transform()->SetPosition(data.groundPosition);
  ground->AddComponent<Platform::BoxCollider>()->SetSize(data.groundSize);
  auto groundMaterial = Platform::Material::Create("Ground");
  groundMaterial->SetColor(data.groundColor);
  ground->AddComponent<Platform::MeshRenderer>()->SetSharedMaterial(groundMaterial);

  // The character: the rig makes the body follow the leg's target, which the drag moves. The target
  // carries the kicking collider and, around it, the volume that starts the kick animation.
  SceneObject* player = scene.CreateSceneObject("Player");
  player->transform()->SetPosition(data.playerPosition);
  auto* rig = player->AddComponent<Platform::Rig>();
  SceneObject* body = scene.CreateSceneObject("Body", player->transform());
  // The state name must stay the one that PonponPlayerController hashes for its dance. The dance
  // loops, so it needs no way back to "Idle".
  auto* bodyAnimator = AnimatorOn(body, Controller({AnimatorState("Dance", data.danceLength, true)}, false));
  body->transform()->SetLocalPosition({0, 0, kBodyBehind});
  Paint(body, kBodyColour);
  Shape(body, PrimitiveShape::Capsule, {0.8f, 1.7f, 0.6f}, {0, 0.85f, 0});
  SceneObject* head = scene.CreateSceneObject("Head", body->transform());
  Paint(head, kHeadColour);
  Shape(head, PrimitiveShape::Sphere, glm::vec3(0.6f), {0, 2.0f, 0});
  // Both faces loop, so the one chosen at the end of the play stays on.
  auto* headAnimator = AnimatorOn(
      head, Controller({AnimatorState("Smile", data.faceLength, true), AnimatorState("Sad", data.faceLength, true)},
                       false));
  SceneObject* leg = scene.CreateSceneObject("Leg", body->transform());
  // The kick plays once and returns to "Idle". Its name must match the one hashed into
  // PonponBall's `legHitBallHash`.
  auto* legAnimator = AnimatorOn(leg, Controller({AnimatorState("PonponLegHitBall", data.kickLength, false)}, true));

  // A child of the player and not of the body: the body follows this target, and under the body it
  // would be carried along by the very movement it causes.
  SceneObject* legTarget = scene.CreateSceneObject("LegTarget", player->transform());
  legTarget->SetTag(PonponBall::kPlayerTag);
  legTarget->transform()->SetLocalPosition(data.legStart);
  auto* legBody = legTarget->AddComponent<Platform::Rigidbody>();
  // Kinematic and free of gravity, so the drag alone places the target and the ball's impact
  // cannot push it away.
  legBody->SetIsKinematic(true);
  legBody->SetUseGravity(false);
  legTarget->AddComponent<Platform::BoxCollider>()->SetSize(data.legSize);
  Paint(legTarget, kShoeColour);
  auto* follow = body->AddComponent<PonponBodyFollow>();
  follow->rig = rig;
  follow->target = legTarget->transform();
  SceneObject* kickZone = scene.CreateSceneObject("KickTrigger", legTarget->transform());
  // The same tag as the leg's target, but this volume is a trigger, so it reaches OnTriggerBegin
  // and starts the leg's animation without counting a hit.
  kickZone->SetTag(PonponBall::kPlayerTag);
  auto* kickTrigger = kickZone->AddComponent<Platform::BoxCollider>();
  kickTrigger->SetSize(data.kickTriggerSize);
  kickTrigger->SetCenter(data.kickTriggerCenter);
  // As a solid collider it would knock the ball back before the shoe reached it.
  kickTrigger->SetIsTrigger(true);

  auto* controller = player->AddComponent<PonponPlayerController>();
  // PonponPlayerController::Init builds its drag from this transform and the values below, so they
  // have to be in place before it runs.
  controller->dragObjectTransform = legTarget->transform();
  controller->xRange = data.xRange;
  controller->yRange = data.yRange;
  controller->interpolationDivider = data.interpolationDivider;
  controller->interpolationSpeed = data.interpolationSpeed;
  controller->movementType = data.movementType;
  controller->playerAnimator = bodyAnimator;
  controller->playerHeadAnimator = headAnimator;
  controller->playerRig = rig;

  // The ponpon, held (kinematic) at its drop point until its first release; it moves in the
  // character's plane only.
  SceneObject* ballRoot = scene.CreateSceneObject("BallRoot");
  SceneObject* ballObject = scene.CreateSceneObject("Ponpon", ballRoot->transform());
  // BallRoot stays at the origin, so this local position equals the world position that the data
  // check compares with the ground. PonponBall gets the same value as `startPos`, so each reset
  // returns the ball here.
  ballObject->transform()->SetLocalPosition(data.ballStartPos);
  auto* ballBody = ballObject->AddComponent<Platform::Rigidbody>();
  ballBody->SetMass(data.ballMass);
  ballBody->SetDrag(data.ballDrag);
  ballBody->SetUseGravity(data.ballUseGravity);
  ballBody->SetIsKinematic(true);
  // With rotation frozen, an off-centre kick moves the ball without spinning it.
  ballBody->SetConstraints(Platform::RigidbodyConstraints::FreezePositionZ | Platform::RigidbodyConstraints::FreezeRotation);
  ballObject->AddComponent<Platform::SphereCollider>()->SetRadius(data.ballRadius);
  auto ballMaterial = Platform::Material::Create("Ponpon");
  ballMaterial->SetColor(data.ballColor);
  ballObject->AddComponent<Platform::MeshRenderer>()->SetSharedMaterial(ballMaterial);

  // A child of the ball, so the effect appears wherever the kick happens.
  SceneObject* bounce = scene.CreateSceneObject("BounceParticle", ballObject->transform());
  auto* bounceParticle = bounce->AddComponent<Platform::ParticleSystem>();
  bounceParticle->SetDuration(data.bounceParticleDuration);

  // Must sit on the same object as the rigid body, because PonponBall::Init looks the body up on
  // its own object. `firstDelay` and `reBounceDelay` are not in the data and keep their default
  // values.
  auto* ball = ballObject->AddComponent<PonponBall>();
  ball->legAnimator = legAnimator;
  ball->bounceParticle = bounceParticle;
  ball->startPos = data.ballStartPos;
  ball->reverseGravityForce = data.reverseGravityForce;
  ball->jumpForce = data.jumpForce;
  ball->maxVelocityY = data.maxVelocityY;
  ball->gravityDirection = data.gravityDirection;

  // Screen UI: hits still needed at the top, the clock under it (popping in), the hint at the bottom.
  UI::RectTransform* countRect = AnchoredElement(scene, "BounceCount", nullptr, {0.5f, 1.0f}, {0, -180}, {300, 160});
  // Matches the default `wantedBounceCount` of 5; the view writes the real count over it in its
  // Init.
  UI::Text* bounceLabel = AddLabel(countRect, "5", 120);

  UI::RectTransform* timerRect = AnchoredElement(scene, "Timer", nullptr, {0.5f, 1.0f}, {0, -330}, {300, 80});
  // Keeps the clock invisible until UIOpenAnimations scales it up, 0.5 s after the view's Init.
  // The unit label is a child of the clock, so it pops in with it.
  timerRect->transform()->SetLocalScale(glm::vec3(0));
  UI::Text* timerLabel = AddLabel(timerRect, "30:00", 56);
  // The clock reads seconds and hundredths; the word under it says so.
  AddLabel(AnchoredElement(scene, "TimerUnit", timerRect, {0.5f, 0.5f}, {0, -70}, {300, 50}), "SECONDS", 40);
  auto* timer = timerRect->sceneObject()->AddComponent<PonponTimer>();
  timer->maxDuration = data.maxDuration;
  // The running count starts at the full duration: a `maxDuration` of 30 gives 30.0 here.
  timer->timerCount = static_cast<float>(data.maxDuration);
  timer->timerLabel = timerLabel;

  UI::RectTransform* tutorial = AnchoredElement(scene, "TutorialHint", nullptr, {0.5f, 0.0f}, {0, 360}, {800, 120});
  // Hidden by scale and not by deactivating it, because the opening animation only changes the
  // scale and does not activate the object.
  tutorial->transform()->SetLocalScale(glm::vec3(0));
  AddLabel(tutorial, data.hintText, 44);

  // Kept apart from the ball, since the ball's object is deactivated when the play ends, just when
  // this effect has to be seen.
  SceneObject* success = scene.CreateSceneObject("SuccessParticle");
  auto* successParticle = success->AddComponent<Platform::ParticleSystem>();
  successParticle->SetDuration(data.successParticleDuration);

  auto* view = scene.CreateSceneObject("LevelView")->AddComponent<PonponLevelview>();
  // The view needs the object itself here, to deactivate the hint at the first press; for the
  // clock it needs only the transform to scale.
  view->tutorialGO = tutorial->sceneObject();
  view->succParticle = successParticle;
  view->timerUI = timerRect->transform();
  view->bounceLabel = bounceLabel;
  view->ponponTimer = timer;

  // The installer was added before these components existed, so its references can be filled in
  // only now. A new component that the scope has to know must be created above this point.
  installer->mainCamera = camera;
  installer->ponponTimer = timer;
  installer->ponponBall = ball;
  installer->playerController = controller;
  installer->levelView = view;
}

}  // namespace

// Makes the level loadable by name; it has to run before the scene is asked for, and the objects
// are built by Build, not by this call.
void RegisterPonponScene() { Platform::SceneLoader::Register(kPonponSceneName, Build); }

}  // namespace Vorn::Game::Levels::Ponpon
