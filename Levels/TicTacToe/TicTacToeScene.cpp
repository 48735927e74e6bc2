#include "Levels/TicTacToe/TicTacToeScene.h"

#include <memory>
#include <string>

#include "Levels/TicTacToe/XOX_AnimEvent.h"
#include "Levels/TicTacToe/XOX_CameraSet.h"
#include "Levels/TicTacToe/XOX_GameManager.h"
#include "Levels/TicTacToe/XOX_Hand.h"
#include "Levels/TicTacToe/XOX_MarkLook.h"
#include "Levels/TicTacToe/XOX_Node.h"
#include "Levels/TicTacToe/XOX_NodeManager.h"
#include "Levels/TicTacToe/XOX_UIManager.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Animation/AnimatorController.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Color.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Primitive.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Runtime/Game/Levels/Common/BaseLayer.h"
#include "Runtime/Game/Levels/Common/MainCamera.h"
#include "Runtime/Game/Levels/Common/ScenePaint.h"

namespace Vorn::Game::Levels::ZQ::XOX {
namespace {

using Common::Paint;
using Platform::AnimationEvent;
using Platform::AnimatorController;
using Platform::AnimatorLayer;
using Platform::AnimatorState;
using Platform::SceneObject;
using Platform::PrimitiveShape;
using Platform::Scene;
namespace UI = Platform::UI;

// Looks the data file leaves to the scene. A hand is a palm the size of a third of a cell holding a
// dark pen whose tip is where the hand's move puts it, over the cell's centre; the palm rests on the
// cell's near edge (the opponent's on the far edge), so the mark being drawn stays in view. A mark is
// an X of two bars or an O ring, a little smaller than the cell: the player's blue, the opponent's
// red. The menu's buttons are the two symbols on white tiles.
constexpr glm::vec4 kPlayerMark{0.15f, 0.35f, 0.95f, 1};
constexpr glm::vec4 kEnemyMark{0.9f, 0.15f, 0.15f, 1};
constexpr glm::vec4 kPenColour{0.15f, 0.15f, 0.2f, 1};

using Common::Shape;

SceneObject* Stroke(Scene& scene, const char* name, SceneObject* parent, PrimitiveShape shape, const glm::vec3& size,
                   float height, float turn, const glm::vec4& colour) {
  SceneObject* stroke = scene.CreateSceneObject(name, parent->transform());
  stroke->transform()->SetLocalPosition({0, height, 0});
  stroke->transform()->SetLocalEulerAngles({0, turn, 0});
  Paint(stroke, colour);
  Shape(stroke, shape, size);
  return stroke;
}

// The X and the O a cell can show, hidden until a hand draws one, just above the cell's top.
void AddMarks(Scene& scene, SceneObject* cell, XOX_NodeManager* nodeManager, const TicTacToeSceneData& data) {
  const float top = 0.5f * data.cellSize.y + 0.005f;
  SceneObject* x = scene.CreateSceneObject("MarkX", cell->transform());
  Stroke(scene, "Bar", x, PrimitiveShape::Box, {0.4f, 0.01f, 0.07f}, top, 45, kPlayerMark);
  Stroke(scene, "Bar", x, PrimitiveShape::Box, {0.4f, 0.01f, 0.07f}, top + 0.002f, -45, kPlayerMark);
  SceneObject* o = scene.CreateSceneObject("MarkO", cell->transform());
  Stroke(scene, "Ring", o, PrimitiveShape::Cylinder, {0.36f, 0.01f, 0.36f}, top, 0, kPlayerMark);
  Stroke(scene, "Hole", o, PrimitiveShape::Cylinder, {0.22f, 0.01f, 0.22f}, top + 0.003f, 0, data.cellColour);
  x->SetActive(false);
  o->SetActive(false);
  auto* look = cell->AddComponent<XOX_MarkLook>();
  look->node = cell->Get<XOX_Node>();
  look->nodeManager = nodeManager;
  look->xMark = x;
  look->oMark = o;
  look->playerColour = kPlayerMark;
  look->enemyColour = kEnemyMark;
}

// The pen touches the paper a little after the clip starts and lifts before its end; the end event
// sends the hand back to rest.
AnimatorState DrawingClip(const std::string& name, float seconds, int handID) {
  AnimatorState state(name, seconds);
  state.events = {AnimationEvent(0.15f, "ActivatePen", 1), AnimationEvent(0.85f, "ActivatePen", 0),
                  AnimationEvent(0.95f, "AnimationEndEvent", handID)};
  return state;
}

std::shared_ptr<const AnimatorController> HandController(const TicTacToeHandData& hand) {
  AnimatorLayer layer;
  layer.name = Common::kBaseLayer;
  layer.states = {AnimatorState("Idle", 1, true), DrawingClip("MakeX", hand.clipSeconds, hand.handID),
                  DrawingClip("MakeO", hand.clipSeconds, hand.handID)};
  auto controller = std::make_shared<AnimatorController>();
  controller->layers = {layer};
  return controller;
}

SceneObject* Marker(Scene& scene, const std::string& name, const glm::vec3& position, const glm::vec3& euler = {}) {
  SceneObject* object = scene.CreateSceneObject(name);
  object->transform()->SetPosition(position);
  object->transform()->SetEulerAngles(euler);
  return object;
}

XOX_Hand* CreateHand(Scene& scene, const std::string& name, const TicTacToeHandData& data, bool isPlayer) {
  SceneObject* object = Marker(scene, name, data.idle);
  SceneObject* model = scene.CreateSceneObject("Model", object->transform());
  // Where the hand's move leaves it, relative to the cell it draws on (see XOX_Hand's move): the pen's
  // tip goes back over the cell, the palm sits behind the pen, off the cell's middle.
  const glm::vec3 toCell = isPlayer ? glm::vec3(-0.112f, 0, 0.5f) : glm::vec3(0.06f, 0, -0.58f);
  const glm::vec3 behind = isPlayer ? glm::vec3(0.12f, 0, -0.3f) : glm::vec3(-0.12f, 0, 0.3f);
  Paint(model, data.colour);
  Shape(model, PrimitiveShape::Box, {0.2f, 0.08f, 0.26f}, toCell + behind + glm::vec3(0, 0.05f, 0));
  SceneObject* pen = scene.CreateSceneObject("Pen", model->transform());
  pen->transform()->SetLocalPosition(toCell + glm::vec3(0, -0.12f, 0));
  Paint(pen, kPenColour);
  Shape(pen, PrimitiveShape::Cylinder, {0.03f, 0.3f, 0.03f});
  pen->SetActive(false);
  auto* hand = object->AddComponent<XOX_Hand>();
  hand->handTransform = object->transform();
  hand->handAnimator = model->AddComponent<Platform::Animator>(HandController(data));
  hand->idlePosition = Marker(scene, name + "Idle", data.idle)->transform();
  hand->pen3D = pen;
  hand->isPlayer = isPlayer;
  hand->handID = data.handID;
  hand->returnStatus = isPlayer ? GameStatus::EnemyTurn : GameStatus::PlayerTurn;
  hand->firstPos = data.firstPos;
  hand->lastPos = data.lastPos;
  model->AddComponent<XOX_AnimEvent>()->handComponent = hand;
  return hand;
}

UI::Text* CreateText(Scene& scene, const std::string& name, UI::RectTransform* parent, glm::vec2 position,
                     const std::string& text, int size) {
  UI::RectTransform* rect = UI::CreateElement(scene, name, parent);
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta({900, 160});
  auto* label = rect->sceneObject()->AddComponent<UI::Text>();
  label->SetText(text);
  label->SetFontSize(size);
  label->SetRaycastTarget(false);
  return label;
}

UI::Button* CreateButton(Scene& scene, const std::string& name, UI::RectTransform* parent, glm::vec2 position,
                         glm::vec2 size, const std::string& label) {
  UI::RectTransform* rect = UI::CreateElement(scene, name, parent);
  rect->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  rect->sceneObject()->AddComponent<UI::Image>();
  auto* button = rect->sceneObject()->AddComponent<UI::Button>();
  CreateText(scene, "Label", rect, {0, 0}, label, 120);
  return button;
}

}  // namespace

void BuildTicTacToeScene(Scene& scene, const TicTacToeSceneData& data) {
  Platform::Camera* camera = Common::AddMainCamera(scene, data.menuCameraPosition, data.menuCameraEuler);
  auto* cameraSet = scene.CreateSceneObject("CameraSet")->AddComponent<XOX_CameraSet>();
  cameraSet->xoxCam = camera;
  cameraSet->cam1Pos = Marker(scene, "Cam1Pos", data.menuCameraPosition, data.menuCameraEuler)->transform();
  cameraSet->cam2Pos = Marker(scene, "Cam2Pos", data.boardCameraPosition, data.boardCameraEuler)->transform();

  auto* gameManager = scene.CreateSceneObject("GameManager")->AddComponent<XOX_GameManager>();
  auto* nodeManager = scene.CreateSceneObject("NodeManager")->AddComponent<XOX_NodeManager>();
  gameManager->cameraManager = cameraSet;
  gameManager->nodeManager = nodeManager;
  nodeManager->gameManager = gameManager;

  // The board and its cells stay hidden until the symbol is picked and the camera has arrived.
  SceneObject* board = Marker(scene, "Board", data.boardPosition);
  board->transform()->SetLocalScale(data.boardScale);
  Paint(board, data.boardColour);
  board->SetActive(false);
  gameManager->activateWhenStartToPlay.push_back(board);
  for (size_t i = 0; i < data.cells.size(); ++i) {
    SceneObject* cell = Marker(scene, "Cell " + std::to_string(i), data.cells[i]);
    cell->AddComponent<Platform::BoxCollider>()->SetSize(data.cellSize);
    Paint(cell, data.cellColour);
    auto* node = cell->AddComponent<XOX_Node>();
    node->nodeData.nodeNumber = static_cast<int>(i);
    node->nodeManager = nodeManager;
    nodeManager->nodes.push_back(node);
    AddMarks(scene, cell, nodeManager, data);
    cell->SetActive(false);
    gameManager->activateWhenStartToPlay.push_back(cell);
  }

  XOX_Hand* playerHand = CreateHand(scene, "PlayerHand", data.playerHand, true);
  XOX_Hand* enemyHand = CreateHand(scene, "EnemyHand", data.enemyHand, false);
  for (XOX_Hand* hand : {playerHand, enemyHand}) {
    hand->gameManager = gameManager;
    hand->nodeManager = nodeManager;
    gameManager->activateWhenStartToPlay.push_back(hand->sceneObject());
  }
  nodeManager->playerHand = playerHand;
  nodeManager->enemyHand = enemyHand;

  UI::RectTransform* canvas = UI::CreateElement(scene, "Canvas");
  canvas->SetAnchors({0, 0}, {1, 1});
  canvas->SetSizeDelta({0, 0});
  UI::RectTransform* menu = UI::CreateElement(scene, "ShapeSelectMenu", canvas);
  menu->SetAnchors({0, 0}, {1, 1});
  menu->SetSizeDelta({0, 0});
  // Under the two choices: above them the menu's season strip and balloon lie over the level until the
  // first touch, which is the choice itself.
  CreateText(scene, "Title", menu, {0, -300}, data.menuText, 90);
  auto* ui = scene.CreateSceneObject("UIManager")->AddComponent<XOX_UIManager>();
  ui->oShapeButton = CreateButton(scene, "OButton", menu, data.oButtonPosition, data.buttonSize, "O");
  ui->xShapeButton = CreateButton(scene, "XButton", menu, data.xButtonPosition, data.buttonSize, "X");
  ui->shapeSelectMenu = menu->sceneObject();
  menu->sceneObject()->SetActive(false);
  ui->tutorialObject2 = CreateText(scene, "BoardHint", canvas, {0, -700}, data.hintText, 70)->sceneObject();
  ui->tutorialObject2->SetActive(false);
  ui->gameManager = gameManager;
  ui->cameraManager = cameraSet;
  cameraSet->uiManager = ui;
  gameManager->uiManager = ui;
}

void RegisterTicTacToeScene() {
  Platform::SceneLoader::Register(kTicTacToeSceneName, [](Scene& scene) {
    if (const auto data = LoadTicTacToeSceneData()) BuildTicTacToeScene(scene, *data);
  });
}

}  // namespace Vorn::Game::Levels::ZQ::XOX
