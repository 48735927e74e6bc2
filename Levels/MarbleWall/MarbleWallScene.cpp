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
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Runtime/Game/Levels/Common/LevelUI.h"

namespace Vorn::Game::Levels::MarbleWall {
namespace {

using Common::AddLabel;
using Common::AnchoredElement;
using Platform::SceneObject;
using Platform::Scene;
namespace UI = Platform::UI;

// An idle state and one action state `action`, entered by cross-fade or by a trigger of that name.
std::shared_ptr<const Platform::AnimatorController> OneShot(const std::string& action) {
  auto controller = std::make_shared<Platform::AnimatorController>();
  controller->parameters.emplace_back(action, Platform::AnimatorParameterType::Trigger);
  Platform::AnimatorLayer base;
  base.name = "base";
  Platform::AnimatorState idle("Idle", 1.0f, true);
  idle.transitions.emplace_back(
      action, std::vector<Platform::AnimatorCondition>{{Platform::AnimatorCondition::Mode::If, action}}, 0.1f);
  Platform::AnimatorState act(action, 0.6f, false);
  act.transitions.push_back(Platform::AnimatorTransition::AtExitTime("Idle", 1.0f, 0.1f));
  base.states = {idle, act};
  base.defaultState = "Idle";
  controller->layers.push_back(base);
  return controller;
}

SceneObject* Label(Scene& scene, const std::string& name, glm::vec2 anchor, glm::vec2 offset, const std::string& text) {
  UI::RectTransform* rect = AnchoredElement(scene, name, nullptr, anchor, offset, {800, 120});
  AddLabel(rect, text, 48);
  return rect->sceneObject();
}

SceneObject* Mark(Scene& scene, const std::string& name, Platform::Transform* parent = nullptr) {
  SceneObject* object = scene.CreateSceneObject(name, parent);
  object->SetActive(false);
  return object;
}

void Build(Scene& scene) {
  const std::optional<MarbleWallData> loaded = MarbleWallData::Load();
  if (!loaded) return;  // the error line names the fault
  const MarbleWallData& data = *loaded;

  SceneObject* cameraObject = scene.CreateSceneObject("Main Camera");
  cameraObject->SetTag("MainCamera");
  cameraObject->AddComponent<Platform::Camera>();

  SceneObject* ground = scene.CreateSceneObject("Ground");
  ground->transform()->SetPosition(data.ground.center);
  ground->AddComponent<Platform::BoxCollider>()->SetSize(data.ground.size);
  SceneObject* wall = scene.CreateSceneObject("Wall");
  wall->transform()->SetPosition(data.wall.center);
  wall->AddComponent<Platform::BoxCollider>()->SetSize(data.wall.size);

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
  auto* handAnim = hand->AddComponent<Platform::Animator>(OneShot("Throw"));
  for (int i = 0; i < WallMarbleInputManager::kThrows; ++i) {
    SceneObject* object = scene.CreateSceneObject("PlayerMarble" + std::to_string(i));
    auto* marble = object->AddComponent<WallMarbleThrow>();
    marble->hand = handAnim;
    marble->uiManager = ui;
    marble->maxZ = data.maxZ;
    marble->hitWall = Mark(scene, "HitWallMark" + std::to_string(i), object->transform());
    object->SetActive(false);
    manager->marbles.emplace_back(marble);
  }

  SceneObject* opponent = scene.CreateSceneObject("Opponent");
  opponent->transform()->SetPosition({data.enemyHand.x, 0, data.enemyHand.z});
  manager->enemyAnimator = opponent->AddComponent<Platform::Animator>(OneShot("Throw"));
  SceneObject* holder = scene.CreateSceneObject("MarbleHolder");
  manager->marbleHolder = holder->transform();
  SceneObject* enemyObject = scene.CreateSceneObject("EnemyMarble", opponent->transform());
  enemyObject->transform()->SetPosition(data.enemyHand);
  auto* enemyMarble = enemyObject->AddComponent<WallMarbleThrow>();
  enemyMarble->maxZ = data.maxZ;
  enemyMarble->hitWall = Mark(scene, "EnemyHitWallMark", enemyObject->transform());
  manager->enemyMarble = enemyMarble;

  SceneObject* lineEnemy = Mark(scene, "LineEnemy");
  lineEnemy->transform()->SetPosition({0, WallMarbleGameManager::kLineY, data.enemyLineZ});
  manager->lineEnemey = lineEnemy;
  manager->linePlayer = Mark(scene, "LinePlayer");

  // Screen: the marbles left at the top, the info and the hit-the-wall text in the middle, the hint below.
  UI::RectTransform* lives = AnchoredElement(scene, "Health", nullptr, {0.5f, 1.0f}, {0, -120}, {400, 100});
  for (int i = 0; i < WallMarbleInputManager::kThrows; ++i) {
    const glm::vec2 at{-120.0f + 120.0f * static_cast<float>(i), 0.0f};
    UI::RectTransform* icon = AnchoredElement(scene, "MarbleLife" + std::to_string(i), lives, {0.5f, 0.5f}, at, {90, 90});
    icon->sceneObject()->AddComponent<UI::Image>()->SetRaycastTarget(false);
    ui->marbleLives.emplace_back(icon->sceneObject());
  }
  ui->health = lives->sceneObject();
  ui->info = Label(scene, "Info", {0.5f, 1.0f}, {0, -260}, "Get nearer the wall than your rival");
  ui->tutorial = Label(scene, "Tutorial", {0.5f, 0.0f}, {0, 360}, "Swipe up to throw");
  SceneObject* hitText = Label(scene, "HitWallText", {0.5f, 0.5f}, {0, 200}, "You hit the wall!");
  ui->hitWall = hitText->AddComponent<Platform::Animator>(OneShot("HitWall"));

  SceneObject* confetti = scene.CreateSceneObject("Confetti");
  auto* particles = confetti->AddComponent<Platform::ParticleSystem>();
  particles->SetDuration(2);
  particles->SetPlayWhenActivated(true);
  confetti->SetActive(false);
  manager->confetti = confetti;
}

}  // namespace

void RegisterMarbleWallScene() { Platform::SceneLoader::Register(kMarbleWallSceneName, Build); }

}  // namespace Vorn::Game::Levels::MarbleWall
