/*
 * Builds the level's objects from the loaded values and links them through the fields of the game
 * manager, HandController and RPSUIManager. Each hand gets an animator whose Shake clip fires
 * named events, and a listener that swaps the fist for a shape on those events. Animators must
 * exist before AddShapes runs, because it attaches the listener to them, and the canvas must exist
 * before the buttons and hearts that are placed under it. The heart lists and the order of each
 * heart's children follow what RPSUIManager expects when a heart is lost.
 */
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
#include "Runtime/Game/Levels/Common/BaseLayer.h"
#include "Runtime/Game/Levels/Common/Confetti.h"
#include "Runtime/Game/Levels/Common/LevelUI.h"
#include "Runtime/Game/Levels/Common/MainCamera.h"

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
  layer.name = Common::kBaseLayer;
  Platform::AnimatorState shake("Shake", data.shakeSeconds);
  // The fist shakes, then shows its shape as the hands meet, until the next bout's shake.
  shake.events = {Platform::AnimationEvent(0, "HideShape"), Platform::AnimationEvent(data.handShakeAt, "ShowShape")};
  // This event shares its moment with ShowShape, so the hands meet and the shape appears together:
  // with a 2 second clip and handShakeAt 0.5, both come 1 second in.
  if (withShakeEvent) shake.events.push_back(Platform::AnimationEvent(data.handShakeAt, "OnHandShake"));
  // The state is copied into the layer here, and the layer into the controller below, so events
  // added to shake after this line would be lost.
  layer.states = {Platform::AnimatorState("Idle", 1, true), shake};
  controller->layers = {layer};
  // The listener in AddShapes reads "RPS" back by this name, so the two must stay the same.
  controller->parameters = {Platform::AnimatorParameter("RPS", Platform::AnimatorParameterType::Int),
                            Platform::AnimatorParameter("Win", Platform::AnimatorParameterType::Int)};
  return controller;
}

// A hand is a forearm rising from below and, at its top, a fist or the shape it shows: rock
// a grey stone, paper a white sheet, scissors two red blades in a V. The "Shake" clip shows the fist as
// a bout starts and, as the hands meet, the shape its "RPS" value names, until the next bout.
void AddShapes(Scene& scene, SceneObject* hand, Platform::Animator* animator, const glm::vec4& skin) {
  using Platform::PrimitiveShape;
  // The forearm is centred below the hand's origin, which leaves the fist and the shapes, placed
  // at the origin, at its top.
  hand->AddComponent<Platform::Primitive>()->Set(PrimitiveShape::Box, {0.2f, 0.6f, 0.2f}, Platform::Color(skin))
      ->SetCenter({0, -0.5f, 0});
  SceneObject* fist = scene.CreateSceneObject("Fist", hand->transform());
  fist->AddComponent<Platform::Primitive>()->Set(PrimitiveShape::Sphere, glm::vec3(0.5f), Platform::Color(skin));
  // Shapes start hidden while the fist stays visible, so a hand shows a fist until its first
  // ShowShape event.
  auto shape = [&](const std::string& name) {
    SceneObject* object = scene.CreateSceneObject(name, hand->transform());
    object->SetActive(false);
    return object;
  };
  SceneObject* rock = shape("RockShape");
  rock->AddComponent<Platform::Primitive>()->Set(PrimitiveShape::Sphere, glm::vec3(0.55f), {0.45f, 0.45f, 0.5f, 1});
  SceneObject* paper = shape("PaperShape");
  paper->AddComponent<Platform::Primitive>()->Set(PrimitiveShape::Box, {0.5f, 0.65f, 0.03f}, {0.97f, 0.97f, 0.92f, 1});
  SceneObject* scissors = shape("ScissorsShape");
  // The blades lean 18 degrees to either side, 36 degrees apart. Both hang under the one scissors
  // object, so switching that object shows or hides the pair.
  for (float angle : {-18.0f, 18.0f}) {
    SceneObject* blade = scene.CreateSceneObject("Blade", scissors->transform());
    blade->transform()->SetLocalEulerAngles({0, 0, angle});
    blade->AddComponent<Platform::Primitive>()->Set(PrimitiveShape::Box, {0.08f, 0.7f, 0.04f}, {0.85f, 0.15f, 0.15f, 1});
  }
  using Shown = Platform::Ref<SceneObject>;
  animator->SetEventListener([fist = Shown(fist), rock = Shown(rock), paper = Shown(paper), scissors = Shown(scissors),
                              animator](const Platform::AnimationEvent& event) {
    const bool show = event.functionName == "ShowShape";
    // Other events on the clip, such as OnHandShake on the player's hand, must leave the shapes as
    // they are.
    if (!show && event.functionName != "HideShape") return;
    // The shape values here run from -1 to 1, unlike RPSHandState's 1 to 3. ShowShape with "RPS"
    // at 0 hides the fist and shows paper; HideShape gives 2, which matches no shape, so only the
    // fist is left.
    const int value = show ? animator->GetInteger("RPS") : 2;  // 2: no shape
    Common::Show(fist, !show);
    Common::Show(rock, value == -1);
    Common::Show(paper, value == 0);
    Common::Show(scissors, value == 1);
  });
}

// A row of three hearts; each heart holds its full picture (child 0) and the two halves of a broken
// one (children 1 and 2, hidden).
std::vector<Platform::Ref<SceneObject>> Hearts(Scene& scene, const std::string& name, UI::RectTransform* canvas,
                                              float y, const RockPaperScissorsSceneData& data) {
  std::vector<Platform::Ref<SceneObject>> hearts;
  // Using RPSUIManager's own count keeps one heart for each point of starting health, so each
  // health value after a loss is a valid index.
  for (int i = 0; i < RPSUIManager::kHearts; ++i) {
    // Subtracting 1 centres a row of three: with a spacing of 100 the hearts sit at -100, 0 and
    // 100. Since the highest index is lost first, the row empties from the right.
    UI::RectTransform* heart = AnchoredElement(scene, name + " " + std::to_string(i), canvas, {0.5f, 0}, {(static_cast<float>(i) - 1) * data.heartSpacing, y}, data.heartSize);
    const char* parts[] = {"Full", "BrokenLeft", "BrokenRight"};
    // Creation order sets the child order that LoseHeart relies on: the full picture must come
    // first, then the two halves.
    for (int p = 0; p < 3; ++p) {
      UI::RectTransform* part = AnchoredElement(scene, parts[p], heart, {0.5f, 0.5f}, {0, 0}, data.heartSize);
      auto* image = part->sceneObject()->AddComponent<UI::Image>();
      image->SetSprite(std::string("Heart") + parts[p]);
      image->SetColor(p == 0 ? glm::vec4(0.9f, 0.1f, 0.15f, 1) : glm::vec4(0.45f, 0.2f, 0.2f, 1));
      // Hearts are only pictures, so they are kept from catching taps.
      image->SetRaycastTarget(false);
      part->sceneObject()->SetActive(p == 0);
    }
    hearts.emplace_back(heart->sceneObject());
  }
  return hearts;
}

}  // namespace

void BuildRockPaperScissorsScene(Scene& scene, const RockPaperScissorsSceneData& data) {
  Common::AddMainCamera(scene, data.cameraPosition, data.cameraEuler);

  auto* game = scene.CreateSceneObject("RPSGameManager")->AddComponent<RPSGameManager>();
  // The confetti sits at the opponent's hand, and RPSUIManager switches it on when the opponent's
  // last heart is lost.
  game->succesParticle = Common::AddConfetti(scene, "SuccesParticle", data.handEnemyPosition);

  auto* hands = scene.CreateSceneObject("HandController")->AddComponent<HandController>();
  SceneObject* handMe = scene.CreateSceneObject("HandMe");
  handMe->transform()->SetPosition(data.handMePosition);
  SceneObject* handEnemy = scene.CreateSceneObject("HandEnemy");
  handEnemy->transform()->SetPosition(data.handEnemyPosition);
  // A half turn about the vertical axis makes the opponent's hand face the opposite way to the
  // player's.
  handEnemy->transform()->SetEulerAngles({0, 180, 0});
  hands->handMe = handMe;
  hands->handEnemy = handEnemy;
  // The slap is heard once a bout: only the player's hand carries the event.
  hands->handMeAnimator = handMe->AddComponent<Platform::Animator>(HandAnimator(data, true));
  // Placed on the same object as the animator whose clip carries OnHandShake.
  handMe->AddComponent<RPSHandAnimationEventController>();
  hands->handEnemyAnimator = handEnemy->AddComponent<Platform::Animator>(HandAnimator(data, false));
  AddShapes(scene, handMe, hands->handMeAnimator.get(), {0.96f, 0.78f, 0.62f, 1});
  AddShapes(scene, handEnemy, hands->handEnemyAnimator.get(), {0.78f, 0.58f, 0.45f, 1});

  UI::RectTransform* canvas = UI::CreateElement(scene, "Canvas");
  // Anchored to opposite corners with no extra size, so the canvas stretches over its whole area.
  canvas->SetAnchors({0, 0}, {1, 1});
  canvas->SetSizeDelta({0, 0});
  // The buttons share this holder so that RPSUIManager can shrink and restore them with one scale
  // tween.
  UI::RectTransform* buttons = AnchoredElement(scene, "Buttons", canvas, {0.5f, 0}, {0, data.buttonsY}, {3 * data.buttonSpacing, data.buttonSize.y});
  // Each button is named by its shape and coloured as the shape is drawn.
  auto makeButton = [&](const std::string& name, int column, const glm::vec4& colour) {
    // Columns 0 to 2 are centred on the holder: with a spacing of 300 the buttons sit at -300, 0
    // and 300 in a row 900 wide.
    UI::RectTransform* rect = AnchoredElement(scene, name, buttons, {0.5f, 0.5f}, {static_cast<float>(column - 1) * data.buttonSpacing, 0}, data.buttonSize);
    UI::Button* button = Common::AddButton(scene, rect, name, 48);
    // Relies on AddButton having left an Image on the element, as the result is used unchecked.
    rect->sceneObject()->Get<UI::Image>()->SetColor(colour);
    return button;
  };

  auto* ui = scene.CreateSceneObject("RPSUIManager")->AddComponent<RPSUIManager>();
  // RPSUIManager's Start binds clicks from these button fields, so they have to be filled before
  // it runs.
  ui->handController = hands;
  ui->buttonsParent = buttons->sceneObject();
  ui->rockButton = makeButton("Rock", 0, {0.6f, 0.6f, 0.65f, 1});
  ui->paperButton = makeButton("Paper", 1, {0.97f, 0.97f, 0.92f, 1});
  ui->scissorsButton = makeButton("Scissors", 2, {0.95f, 0.4f, 0.4f, 1});
  // The rows hang from the canvas rather than the buttons' holder, so they keep their size when
  // the buttons shrink.
  ui->meHealthList = Hearts(scene, "HeartMe", canvas, data.meHeartsY, data);
  ui->enemyHealthList = Hearts(scene, "HeartEnemy", canvas, data.enemyHeartsY, data);
}

void RegisterRockPaperScissorsScene() {
  Platform::SceneLoader::Register(kRockPaperScissorsSceneName, [](Scene& scene) {
    // The data is read when the builder runs, not at registration.
    if (const auto data = LoadRockPaperScissorsSceneData()) BuildRockPaperScissorsScene(scene, *data);
  });
}

}  // namespace Vorn::Game::Levels::RockPaper
