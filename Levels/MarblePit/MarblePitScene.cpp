#include "Levels/MarblePit/MarblePitScene.h"

#include <memory>
#include <string>

#include "Levels/MarblePit/MarblePitData.h"
#include "Levels/MarblePit/PitMarbleGameManager.h"
#include "Levels/MarblePit/PitMarbleInputManager.h"
#include "Levels/MarblePit/PitMarbleThrow.h"
#include "Levels/MarblePit/PitMarbleUIManager.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Animation/AnimatorController.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Physics/SphereCollider.h"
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

namespace Vorn::Game::Levels::MarblePit {
namespace {

using Common::AddLabel;
using Common::AnchoredElement;
using Common::Paint;
using Platform::SceneObject;
using Platform::PrimitiveShape;
using Platform::Scene;
namespace UI = Platform::UI;

// An idle pose and a "Throw" state, entered by cross-fade or by the "Throw" trigger.
std::shared_ptr<const Platform::AnimatorController> ThrowerAnimations() {
  return Common::IdleAndActionController("Throw", 1.0f, 0.6f, 0.1f);
}

SceneObject* Label(Scene& scene, const std::string& name, glm::vec2 offset, const std::string& text) {
  UI::RectTransform* rect = AnchoredElement(scene, name, nullptr, {0.5f, 0.0f}, offset, {800, 120});
  AddLabel(rect, text, 48);
  return rect->sceneObject();
}

// Looks: a grass field with the pit a dark hole in it; the player's marbles, hand and icons blue,
// the opponent's red; marbles are drawn a little larger than they roll so that they read from afar.
const glm::vec4 kPlayerColour{0.15f, 0.4f, 0.95f, 1};
const glm::vec4 kEnemyColour{0.9f, 0.15f, 0.15f, 1};

// A marble: kinematic while its scripted flight moves it.
PitMarbleThrow* Marble(Scene& scene, const std::string& name, float radius, bool isPlayer) {
  SceneObject* object = scene.CreateSceneObject(name);
  auto* body = object->AddComponent<Platform::Rigidbody>();
  body->SetIsKinematic(true);
  body->SetUseGravity(false);
  object->AddComponent<Platform::SphereCollider>()->SetRadius(radius);
  object->AddComponent<Platform::Primitive>()->Set(PrimitiveShape::Sphere, glm::vec3(3 * radius),
                                                   Platform::Color(isPlayer ? kPlayerColour : kEnemyColour));
  auto* marble = object->AddComponent<PitMarbleThrow>();
  marble->rb = body;
  marble->isPlayer = isPlayer;
  return marble;
}

void Build(Scene& scene) {
  const std::optional<MarblePitData> loaded = MarblePitData::Load();
  if (!loaded) return;  // the error line names the fault
  const MarblePitData& data = *loaded;

  Common::AddMainCamera(scene, data.cameraPosition, data.cameraEuler);

  // The ground is laid round the pit, whose floor lies inside its trigger below the ground: a marble
  // freed in the pit drops in and stays there. Flights are scripted, so the hole changes none.
  const glm::vec3 g0 = data.groundCenter - data.groundSize / 2.0f, g1 = data.groundCenter + data.groundSize / 2.0f;
  const glm::vec3 p0 = data.pitCenter - data.pitSize / 2.0f, p1 = data.pitCenter + data.pitSize / 2.0f;
  struct Piece {
    const char* name;
    glm::vec2 x, z;
  };
  const Piece pieces[] = {{"Ground", {g0.x, g1.x}, {g0.z, p0.z}},
                          {"GroundBeyond", {g0.x, g1.x}, {p1.z, g1.z}},
                          {"GroundLeft", {g0.x, p0.x}, {p0.z, p1.z}},
                          {"GroundRight", {p1.x, g1.x}, {p0.z, p1.z}}};
  for (const Piece& piece : pieces) {
    if (piece.x.y <= piece.x.x || piece.z.y <= piece.z.x) continue;
    SceneObject* ground = scene.CreateSceneObject(piece.name);
    // A metre deeper than the data's ground (same top), so its sides wall the pit.
    ground->transform()->SetPosition({(piece.x.x + piece.x.y) / 2, data.groundCenter.y - 0.5f, (piece.z.x + piece.z.y) / 2});
    ground->AddComponent<Platform::BoxCollider>()->SetSize({piece.x.y - piece.x.x, data.groundSize.y + 1, piece.z.y - piece.z.x});
    Paint(ground, {0.45f, 0.66f, 0.35f, 1});
  }
  SceneObject* pitFloor = scene.CreateSceneObject("PitFloor");
  const float floorTop = p0.y + 0.1f;
  pitFloor->transform()->SetPosition({data.pitCenter.x, floorTop - 0.1f, data.pitCenter.z});
  pitFloor->AddComponent<Platform::BoxCollider>()->SetSize({data.pitSize.x, 0.2f, data.pitSize.z});
  Paint(pitFloor, {0.3f, 0.18f, 0.1f, 1});

  SceneObject* pit = scene.CreateSceneObject("Pit");
  pit->SetTag(PitMarbleThrow::kPitTag);
  pit->transform()->SetPosition(data.pitCenter);
  auto* pitShape = pit->AddComponent<Platform::BoxCollider>();
  pitShape->SetSize(data.pitSize);
  pitShape->SetIsTrigger(true);

  // The player's hand and the opponent, each with a throwing animator.
  SceneObject* hand = scene.CreateSceneObject("PlayerHand");
  hand->transform()->SetPosition(data.playerHand);
  auto* handAnim = hand->AddComponent<Platform::Animator>(ThrowerAnimations());
  auto* palm = hand->AddComponent<Platform::Primitive>()->Set(PrimitiveShape::Sphere, glm::vec3(0.35f), {0.96f, 0.78f, 0.62f, 1});
  palm->SetCenter({0, -0.3f, 0});
  Common::AddThrowSwing(handAnim, palm, Common::kForwardSwing);
  SceneObject* opponentBase = scene.CreateSceneObject("OpponentBase");
  opponentBase->transform()->SetPosition(data.opponentBase);
  auto* enemyAnimator = opponentBase->AddComponent<Platform::Animator>(ThrowerAnimations());
  opponentBase->AddComponent<Platform::Primitive>()->Set(PrimitiveShape::Capsule, {0.5f, 1.8f, 0.5f}, {0.75f, 0.2f, 0.25f, 1})->SetCenter({0, 0.9f, 0});
  SceneObject* opponentHand = scene.CreateSceneObject("OpponentHand", opponentBase->transform());
  opponentHand->transform()->SetLocalPosition(data.opponentHand);

  auto* manager = scene.CreateSceneObject("PitMarbleGameManager")->AddComponent<PitMarbleGameManager>();
  manager->enemyMarbleHolder = opponentHand->transform();
  manager->enemyMarbleHolderBase = opponentBase->transform();
  manager->enemyAnimator = enemyAnimator;
  for (int i = 0; i < PitMarbleGameManager::kThrowsEach; ++i) {
    PitMarbleThrow* mine = Marble(scene, "PlayerMarble" + std::to_string(i), data.marbleRadius, true);
    mine->transform()->SetPosition(data.playerMarble);
    mine->y = data.playerMarble.y;
    mine->gameManager = manager;
    mine->sceneObject()->SetActive(false);
    manager->playerMarbles.emplace_back(mine);
    PitMarbleThrow* theirs = Marble(scene, "EnemyMarble" + std::to_string(i), data.marbleRadius, false);
    theirs->transform()->SetPosition(data.restingMarbles[static_cast<size_t>(i)]);
    theirs->gameManager = manager;
    manager->enemyMarbles.emplace_back(theirs);
  }

  auto* input = scene.CreateSceneObject("PitMarbleInputManager")->AddComponent<PitMarbleInputManager>();
  input->gameManager = manager;
  input->handAnim = handAnim;
  input->max = data.throwMax;
  manager->inputManager = input;

  // Screen: the marbles left on each side at the top, the turn panel and the swipe hint at the bottom.
  // The two rows keep between the menu's gold badge and its gear, which lie over the level until the
  // first touch.
  auto* ui = scene.CreateSceneObject("PitMarbleUIManager")->AddComponent<PitMarbleUIManager>();
  UI::RectTransform* enemyPanel = AnchoredElement(scene, "EnemyHealthPanel", nullptr, {0.0f, 1.0f}, {350, -120}, {360, 100});
  UI::RectTransform* playerPanel = AnchoredElement(scene, "PlayerHealthPanel", nullptr, {1.0f, 1.0f}, {-350, -120}, {360, 100});
  for (int i = 0; i < PitMarbleGameManager::kThrowsEach; ++i) {
    const glm::vec2 at{-110.0f + 110.0f * static_cast<float>(i), 0.0f};
    UI::RectTransform* e = AnchoredElement(scene, "EnemyIcon" + std::to_string(i), enemyPanel, {0.5f, 0.5f}, at, {90, 90});
    auto* enemyIcon = e->sceneObject()->AddComponent<UI::Image>();
    enemyIcon->SetRaycastTarget(false);
    enemyIcon->SetColor(kEnemyColour);
    ui->enemyHealth.emplace_back(e->sceneObject());
    UI::RectTransform* p = AnchoredElement(scene, "PlayerIcon" + std::to_string(i), playerPanel, {0.5f, 0.5f}, at, {90, 90});
    auto* playerIcon = p->sceneObject()->AddComponent<UI::Image>();
    playerIcon->SetRaycastTarget(false);
    playerIcon->SetColor(kPlayerColour);
    ui->playerHealth.emplace_back(p->sceneObject());
  }
  ui->enemyHealthPanel = enemyPanel->sceneObject();
  ui->playerHealthPanel = playerPanel->sceneObject();
  SceneObject* turn = Label(scene, "PlayerTurn", {0, 520}, "Your turn");
  SceneObject* enemyTurn = Label(scene, "EnemyTurn", {0, 520}, "Opponent's turn");
  SceneObject* tutorial = Label(scene, "Tutorial", {0, 360}, "Swipe up to throw");
  turn->SetActive(false);
  enemyTurn->SetActive(false);
  tutorial->SetActive(false);
  ui->playerTurn = turn;
  ui->enemyTurn = enemyTurn;
  ui->tutorial = tutorial;
  manager->uiManager = ui;

  manager->confetti = Common::AddConfettiBurst(scene, "Confetti", 2);
}

}  // namespace

void RegisterMarblePitScene() { Platform::SceneLoader::Register(kMarblePitSceneName, Build); }

}  // namespace Vorn::Game::Levels::MarblePit
