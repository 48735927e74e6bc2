/*
 * Builds the marble wall level in code from the loaded data and wires its parts together by
 * reference. Build makes the camera, ground and wall, then the three managers, then the marbles,
 * opponent, distance lines and screen elements, storing each in the manager fields that will use
 * it. The managers look nothing up by name, so a new object takes part in play only once it is
 * assigned here. Small animator controllers serve the throws and the hit-the-wall text, whose clip
 * events reach the screen through a listener set in Build.
 */
#include "Levels/MarbleWall/MarbleWallScene.h"

#include <memory>
#include <string>

#include "Levels/MarbleWall/MarbleWallData.h"
#include "Levels/MarbleWall/WallMarbleGameManager.h"
#include "Levels/MarbleWall/WallMarbleInputManager.h"
#include "Levels/MarbleWall/WallMarbleThrow.h"
#include "Levels/MarbleWall/WallMarbleUIManager.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Animation/AnimatorController.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Render/Primitive.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Runtime/Game/Levels/Common/BaseLayer.h"
#include "Runtime/Game/Levels/Common/Confetti.h"
#include "Runtime/Game/Levels/Common/LevelUI.h"
#include "Runtime/Game/Levels/Common/MainCamera.h"
#include "Runtime/Game/Levels/Common/ScenePaint.h"
#include "Runtime/Game/Levels/Common/ThrowSwing.h"

namespace Vorn::Game::Levels::MarbleWall {
namespace {

using Common::AddLabel;
using Common::AnchoredElement;
using Common::Paint;
using Platform::SceneObject;
using Platform::PrimitiveShape;
using Platform::Scene;
namespace UI = Platform::UI;

// An idle state and one action state `action`, entered by cross-fade or by a trigger of that name.
std::shared_ptr<const Platform::AnimatorController> OneShot(const std::string& action) {
  return Common::IdleAndActionController(action, 1.0f, 0.6f, 0.1f);
}

// The hit-the-wall text: hidden while idle; "HitWall" shows it for a second and a half.
std::shared_ptr<const Platform::AnimatorController> HitWallText() {
  auto controller = std::make_shared<Platform::AnimatorController>();
  Platform::AnimatorLayer base;
  base.name = "base";
  Platform::AnimatorState act("HitWall", 1.5f, false);
  // The clip draws nothing itself: it sends the names "Show" and "Hide", which the listener in
  // Build turns into enabling or disabling the label. The names must match there, or the text
  // stays as it was.
  act.events = {Platform::AnimationEvent(0, "Show"), Platform::AnimationEvent(0.95f, "Hide")};
  // The controller's one transition, leading back to Idle so that the next "HitWall" starts from
  // rest again.
  act.transitions.push_back(Platform::AnimatorTransition::AtExitTime("Idle", 1.0f, 0.1f));
  base.states = {Platform::AnimatorState("Idle", 1.0f, true), act};
  base.defaultState = "Idle";
  controller->layers.push_back(base);
  return controller;
}

// Looks: a sand-coloured lane and a brick wall; the player's marbles blue, the opponent's red, drawn
// a little larger than they roll so that they read from the throwing line; each marble's
// hit-the-wall indicator a red cube above it; the distance marks are thin strips across the
// lane in their owner's colour, lifted just above the ground that their origin sits in.
const glm::vec4 kPlayerColour{0.15f, 0.4f, 0.95f, 1};
const glm::vec4 kEnemyColour{0.9f, 0.15f, 0.15f, 1};

void MarbleLook(SceneObject* object, const glm::vec4& colour) {
  object->AddComponent<Platform::Primitive>()->Set(PrimitiveShape::Sphere, glm::vec3(0.45f), Platform::Color(colour));
}

void LineLook(SceneObject* line, const glm::vec4& colour) {
  auto* look = line->AddComponent<Platform::Primitive>()->Set(PrimitiveShape::Box, {8, 0.02f, 0.12f}, Platform::Color(colour));
  // Lifts the strip above its object's origin: with the origin at kLineY, -0.052, the centre comes
  // to y 0.018, and a strip 0.02 thick spans about 0.008 to 0.028. Changing kLineY or this offset
  // alone moves the strip relative to the ground.
  look->SetCenter({0, 0.07f, 0});
}

// Makes a screen-level text element and returns its scene object rather than its rect, since the
// UI manager's fields take scene objects.
SceneObject* Label(Scene& scene, const std::string& name, glm::vec2 anchor, glm::vec2 offset, const std::string& text) {
  UI::RectTransform* rect = AnchoredElement(scene, name, nullptr, anchor, offset, {1000, 120});
  AddLabel(rect, text, 48);
  return rect->sceneObject();
}

// Creates an object that starts hidden. Its owner shows it later: Result activates the distance
// lines, and SetHitWall the indicators above the marbles.
SceneObject* Mark(Scene& scene, const std::string& name, Platform::Transform* parent = nullptr) {
  SceneObject* object = scene.CreateSceneObject(name, parent);
  object->SetActive(false);
  return object;
}

// The indicator is a child of the marble, so it travels along with it and needs only a local
// offset.
SceneObject* HitWallMark(Scene& scene, const std::string& name, Platform::Transform* marble) {
  SceneObject* mark = Mark(scene, name, marble);
  mark->transform()->SetLocalPosition({0, 0.45f, 0});
  mark->AddComponent<Platform::Primitive>()->Set(PrimitiveShape::Box, glm::vec3(0.2f), {1, 0.1f, 0.1f, 1});
  return mark;
}

void Build(Scene& scene) {
  // Loading comes before the first object is created, so a faulty file leaves the scene empty
  // instead of half built.
  const std::optional<MarbleWallData> loaded = MarbleWallData::Load();
  if (!loaded) return;  // the error line names the fault
  const MarbleWallData& data = *loaded;

  SceneObject* cameraObject = Common::AddMainCamera(scene)->sceneObject();

  SceneObject* ground = scene.CreateSceneObject("Ground");
  ground->transform()->SetPosition(data.ground.center);
  ground->AddComponent<Platform::BoxCollider>()->SetSize(data.ground.size);
  Paint(ground, {0.86f, 0.78f, 0.6f, 1});
  SceneObject* wall = scene.CreateSceneObject("Wall");
  wall->transform()->SetPosition(data.wall.center);
  wall->AddComponent<Platform::BoxCollider>()->SetSize(data.wall.size);
  Paint(wall, {0.62f, 0.3f, 0.2f, 1});

  // The managers exist before the marbles and labels because the code below fills their fields
  // while creating those objects.
  auto* manager = scene.CreateSceneObject("WallMarbleGameManager")->AddComponent<WallMarbleGameManager>();
  auto* input = scene.CreateSceneObject("WallMarbleInputManager")->AddComponent<WallMarbleInputManager>();
  auto* ui = scene.CreateSceneObject("WallMarbleUIManager")->AddComponent<WallMarbleUIManager>();
  manager->maxZ = data.maxZ;
  manager->inputManager = input;
  manager->uiManager = ui;
  manager->cam = cameraObject->transform();
  input->gameManager = manager;
  input->uiManager = ui;
  ui->cam = cameraObject->transform();

  SceneObject* hand = scene.CreateSceneObject("PlayerHand");
  hand->transform()->SetPosition({0, 2, -0.4f});
  // The player's hand, under the marble it holds.
  auto* palm = hand->AddComponent<Platform::Primitive>()->Set(PrimitiveShape::Sphere, glm::vec3(0.35f), {0.96f, 0.78f, 0.62f, 1});
  palm->SetCenter({0, -0.3f, 0});
  auto* handAnim = hand->AddComponent<Platform::Animator>(OneShot("Throw"));
  Common::AddThrowSwing(handAnim, palm, Common::kForwardSwing);
  // The order of creation is the order of play: throwCounter indexes manager->marbles, so marble 0
  // is thrown first. The loop shares kThrows with the input manager, which gives each throw its
  // own marble.
  for (int i = 0; i < WallMarbleInputManager::kThrows; ++i) {
    SceneObject* object = scene.CreateSceneObject("PlayerMarble" + std::to_string(i));
    auto* marble = object->AddComponent<WallMarbleThrow>();
    marble->hand = handAnim;
    marble->uiManager = ui;
    // The wall test and BestZ read the marble's own maxZ, not the manager's, so each marble must
    // be given the loaded value.
    marble->maxZ = data.maxZ;
    marble->hitWall = HitWallMark(scene, "HitWallMark" + std::to_string(i), object->transform());
    MarbleLook(object, kPlayerColour);
    // Marbles wait hidden until GetMarble resets them into the hand, which activates them.
    object->SetActive(false);
    manager->marbles.emplace_back(marble);
  }

  SceneObject* opponent = scene.CreateSceneObject("Opponent");
  // The figure takes the hand's x and z but stands at y 0; the marble below gets the full hand
  // position.
  opponent->transform()->SetPosition({data.enemyHand.x, 0, data.enemyHand.z});
  // The opponent stands beside the player's lane in the opponent's colour.
  opponent->AddComponent<Platform::Primitive>()->Set(PrimitiveShape::Capsule, {0.5f, 1.8f, 0.5f}, {0.75f, 0.2f, 0.25f, 1})->SetCenter({0, 0.9f, 0});
  manager->enemyAnimator = opponent->AddComponent<Platform::Animator>(OneShot("Throw"));
  SceneObject* holder = scene.CreateSceneObject("MarbleHolder");
  manager->marbleHolder = holder->transform();
  // Begins as the opponent's child; Opening moves it under MarbleHolder just before the throw, so
  // the flight does not depend on the opponent's transform.
  SceneObject* enemyObject = scene.CreateSceneObject("EnemyMarble", opponent->transform());
  enemyObject->transform()->SetPosition(data.enemyHand);
  // Neither hand nor uiManager is set for this marble: its throw cross-fades no hand, and its wall
  // test plays no sound, text or camera shake.
  auto* enemyMarble = enemyObject->AddComponent<WallMarbleThrow>();
  enemyMarble->maxZ = data.maxZ;
  enemyMarble->hitWall = HitWallMark(scene, "EnemyHitWallMark", enemyObject->transform());
  MarbleLook(enemyObject, kEnemyColour);
  manager->enemyMarble = enemyMarble;

  SceneObject* lineEnemy = Mark(scene, "LineEnemy");
  // The strip's place comes from the data file, while Result compares the player's best with the
  // opponent marble's actual z. Changing enemyLineZ therefore moves the mark without changing who
  // wins.
  lineEnemy->transform()->SetPosition({0, WallMarbleGameManager::kLineY, data.enemyLineZ});
  LineLook(lineEnemy, kEnemyColour);
  manager->lineEnemey = lineEnemy;
  // Gets no position here: Result moves it to the best z before activating it.
  manager->linePlayer = Mark(scene, "LinePlayer");
  LineLook(manager->linePlayer.get(), kPlayerColour);

  // Screen: the marbles left at the top, the info and the hit-the-wall text in the middle, the hint below.
  UI::RectTransform* lives = AnchoredElement(scene, "Health", nullptr, {0.5f, 1.0f}, {0, -120}, {400, 100});
  for (int i = 0; i < WallMarbleInputManager::kThrows; ++i) {
    // Centres the row in its panel: x is -120, 0 and 120 for i 0, 1 and 2, which leaves gaps of 30
    // between icons 90 wide. Another kThrows would need a new starting offset to stay centred.
    const glm::vec2 at{-120.0f + 120.0f * static_cast<float>(i), 0.0f};
    UI::RectTransform* icon = AnchoredElement(scene, "MarbleLife" + std::to_string(i), lives, {0.5f, 0.5f}, at, {90, 90});
    auto* image = icon->sceneObject()->AddComponent<UI::Image>();
    image->SetRaycastTarget(false);
    image->SetColor(kPlayerColour);
    ui->marbleLives.emplace_back(icon->sceneObject());
  }
  ui->health = lives->sceneObject();
  ui->info = Label(scene, "Info", {0.5f, 1.0f}, {0, -260}, "Get nearer the wall than your rival");
  ui->tutorial = Label(scene, "Tutorial", {0.5f, 0.0f}, {0, 360}, "Swipe up to throw");
  SceneObject* hitText = Label(scene, "HitWallText", {0.5f, 0.5f}, {0, 200}, "You hit the wall!");
  // The text is drawn only while its "HitWall" clip plays.
  auto* hitLabel = hitText->Get<UI::Text>();
  // Only the text component is switched off, not the object, because the animator that must play
  // the clip sits on the same object.
  hitLabel->SetEnabled(false);
  auto* hitAnim = hitText->AddComponent<Platform::Animator>(HitWallText());
  // The listener holds a plain pointer to the label, which belongs to the same object as the
  // animator. Events with other names are ignored.
  hitAnim->SetEventListener([hitLabel](const Platform::AnimationEvent& event) {
    if (event.functionName == "Show" || event.functionName == "Hide") hitLabel->SetEnabled(event.functionName == "Show");
  });
  ui->hitWall = hitAnim;

  // The manager keeps the burst and activates it only when the player wins.
  manager->confetti = Common::AddConfettiBurst(scene, "Confetti", 2);
}

}  // namespace

// Binds Build to the scene name, so this must run before that scene is requested by name.
void RegisterMarbleWallScene() { Platform::SceneLoader::Register(kMarbleWallSceneName, Build); }

}  // namespace Vorn::Game::Levels::MarbleWall
