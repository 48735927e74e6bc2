#include "Levels/RockPaperScissors/RockPaperScissorsScene.h"

#include <memory>
#include <string>
#include <vector>

#include "Levels/RockPaperScissors/HandController.h"
#include "Levels/RockPaperScissors/RPSGameManager.h"
#include "Levels/RockPaperScissors/RPSHandAnimationEventController.h"
#include "Levels/RockPaperScissors/RPSUIManager.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Animation/AnimatorController.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Primitive.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Runtime/Game/Levels/Common/LevelUI.h"

namespace Vorn::Game::Levels::RockPaper {
namespace {

using Common::AnchoredElement;
using Platform::SceneObject;
using Platform::Scene;
namespace UI = Platform::UI;

// A hand: "Idle", and "Shake", whose clip shows the shapes ("RPS") and the outcome ("Win").
std::shared_ptr<const Platform::AnimatorController> HandAnimator(const RockPaperScissorsSceneData& data,
                                                                  bool withShakeEvent) {
  auto controller = std::make_shared<Platform::AnimatorController>();
  Platform::AnimatorLayer layer;
  layer.name = "Base";
  Platform::AnimatorState shake("Shake", data.shakeSeconds);
  if (withShakeEvent) shake.events = {Platform::AnimationEvent(data.handShakeAt, "OnHandShake")};
  layer.states = {Platform::AnimatorState("Idle", 1, true), shake};
  controller->layers = {layer};
  controller->parameters = {Platform::AnimatorParameter("RPS", Platform::AnimatorParameterType::Int),
                            Platform::AnimatorParameter("Win", Platform::AnimatorParameterType::Int)};
  return controller;
}

// A row of three hearts; each heart holds its full picture (child 0) and the two halves of a broken
// one (children 1 and 2, hidden).
std::vector<Platform::Ref<SceneObject>> Hearts(Scene& scene, const std::string& name, UI::RectTransform* canvas,
                                              float y, const RockPaperScissorsSceneData& data) {
  std::vector<Platform::Ref<SceneObject>> hearts;
  for (int i = 0; i < RPSUIManager::kHearts; ++i) {
    UI::RectTransform* heart = AnchoredElement(scene, name + " " + std::to_string(i), canvas, {0.5f, 0}, {(static_cast<float>(i) - 1) * data.heartSpacing, y}, data.heartSize);
    const char* parts[] = {"Full", "BrokenLeft", "BrokenRight"};
    for (int p = 0; p < 3; ++p) {
      UI::RectTransform* part = AnchoredElement(scene, parts[p], heart, {0.5f, 0.5f}, {0, 0}, data.heartSize);
      auto* image = part->sceneObject()->AddComponent<UI::Image>();
      image->SetSprite(std::string("Heart") + parts[p]);
      image->SetRaycastTarget(false);
      part->sceneObject()->SetActive(p == 0);
    }
    hearts.emplace_back(heart->sceneObject());
  }
  return hearts;
}

}  // namespace

void BuildRockPaperScissorsScene(Scene& scene, const RockPaperScissorsSceneData& data) {
  SceneObject* camera = scene.CreateSceneObject("Main Camera");
  camera->SetTag("MainCamera");
  camera->transform()->SetPosition(data.cameraPosition);
  camera->transform()->SetEulerAngles(data.cameraEuler);
  camera->AddComponent<Platform::Camera>();

  auto* game = scene.CreateSceneObject("RPSGameManager")->AddComponent<RPSGameManager>();
  SceneObject* confetti = scene.CreateSceneObject("SuccesParticle");
  confetti->transform()->SetPosition(data.handEnemyPosition);
  confetti->SetActive(false);
  game->succesParticle = confetti;

  auto* hands = scene.CreateSceneObject("HandController")->AddComponent<HandController>();
  SceneObject* handMe = scene.CreateSceneObject("HandMe");
  handMe->transform()->SetPosition(data.handMePosition);
  SceneObject* handEnemy = scene.CreateSceneObject("HandEnemy");
  handEnemy->transform()->SetPosition(data.handEnemyPosition);
  handEnemy->transform()->SetEulerAngles({0, 180, 0});
  // Drawn in the window as two fists facing each other.
  handMe->AddComponent<Platform::Primitive>()->Set(Platform::PrimitiveShape::Sphere, glm::vec3(0.6f), {0.96f, 0.78f, 0.62f, 1});
  handEnemy->AddComponent<Platform::Primitive>()->Set(Platform::PrimitiveShape::Sphere, glm::vec3(0.6f), {0.78f, 0.58f, 0.45f, 1});
  hands->handMe = handMe;
  hands->handEnemy = handEnemy;
  // The slap is heard once a bout: only the player's hand carries the event.
  hands->handMeAnimator = handMe->AddComponent<Platform::Animator>(HandAnimator(data, true));
  handMe->AddComponent<RPSHandAnimationEventController>();
  hands->handEnemyAnimator = handEnemy->AddComponent<Platform::Animator>(HandAnimator(data, false));

  UI::RectTransform* canvas = UI::CreateElement(scene, "Canvas");
  canvas->SetAnchors({0, 0}, {1, 1});
  canvas->SetSizeDelta({0, 0});
  UI::RectTransform* buttons = AnchoredElement(scene, "Buttons", canvas, {0.5f, 0}, {0, data.buttonsY}, {3 * data.buttonSpacing, data.buttonSize.y});
  auto makeButton = [&](const std::string& name, int column) {
    UI::RectTransform* rect = AnchoredElement(scene, name, buttons, {0.5f, 0.5f}, {static_cast<float>(column - 1) * data.buttonSpacing, 0}, data.buttonSize);
    rect->sceneObject()->AddComponent<UI::Image>()->SetSprite(name);
    return rect->sceneObject()->AddComponent<UI::Button>();
  };

  auto* ui = scene.CreateSceneObject("RPSUIManager")->AddComponent<RPSUIManager>();
  ui->handController = hands;
  ui->buttonsParent = buttons->sceneObject();
  ui->rockButton = makeButton("Rock", 0);
  ui->paperButton = makeButton("Paper", 1);
  ui->scissorsButton = makeButton("Scissors", 2);
  ui->meHealthList = Hearts(scene, "HeartMe", canvas, data.meHeartsY, data);
  ui->enemyHealthList = Hearts(scene, "HeartEnemy", canvas, data.enemyHeartsY, data);
}

void RegisterRockPaperScissorsScene() {
  Platform::SceneLoader::Register(kRockPaperScissorsSceneName, [](Scene& scene) {
    if (const auto data = LoadRockPaperScissorsSceneData()) BuildRockPaperScissorsScene(scene, *data);
  });
}

}  // namespace Vorn::Game::Levels::RockPaper
