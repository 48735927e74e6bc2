#include "Levels/Glass/GlassScene.h"

#include <memory>
#include <string>

#include "Levels/Glass/GlassCameraController.h"
#include "Levels/Glass/GlassLevelView.h"
#include "Levels/Glass/GlassPlatform.h"
#include "Levels/Glass/GlassPlatformController.h"
#include "Levels/Glass/GlassPlayerController.h"
#include "Levels/Glass/GlassScope.h"
#include "Levels/Glass/GlassScopeInstaller.h"
#include "Levels/Glass/GlassSceneData.h"
#include "Levels/Glass/GlassTimer.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/CameraBrain.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Render/Primitive.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Render/VirtualCamera.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/UI/Button.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Runtime/Game/Levels/Common/AddLevelScope.h"
#include "Runtime/Game/Levels/Common/BaseLayer.h"
#include "Runtime/Game/Levels/Common/LevelUI.h"
#include "Runtime/Game/Levels/Common/MainCamera.h"
#include "Runtime/Game/Levels/Common/ScenePaint.h"

namespace Vorn::Game::Levels::Glass {
namespace {

using Common::AddLabel;
using Common::Paint;
using Common::ScreenElement;
using Platform::SceneObject;
using Platform::PrimitiveShape;
using Platform::Scene;
using Platform::UI::RectTransform;

// Looks the data file leaves to the scene: the runner is a person-sized capsule in red, the one warm
// colour on the bridge; a tile is a thin slab that leaves a gap to its neighbours; the player starts
// on a stone ledge and walks off onto another past the last row; the shards are a pale broken slab.
constexpr glm::vec4 kRunnerColour{0.9f, 0.2f, 0.25f, 1};
constexpr glm::vec3 kRunnerSize{0.6f, 1.6f, 0.6f};
constexpr glm::vec3 kTileSize{1.8f, 0.1f, 2.0f};
constexpr glm::vec4 kLedgeColour{0.68f, 0.64f, 0.58f, 1};
constexpr glm::vec3 kLedgeSize{4.0f, 0.6f, 2.5f};
constexpr glm::vec4 kShardsColour{0.85f, 0.95f, 1.0f, 0.6f};

using Common::Shape;

// A ledge whose top is at `top`, centred on `at` in x and z.
void Ledge(Scene& scene, const std::string& name, const glm::vec3& at, float top) {
  SceneObject* ledge = scene.CreateSceneObject(name);
  ledge->transform()->SetPosition({at.x, top - 0.5f * kLedgeSize.y, at.z});
  Paint(ledge, kLedgeColour);
  Shape(ledge, PrimitiveShape::Box, kLedgeSize);
}

std::shared_ptr<const Platform::AnimatorController> PlayerAnimations() {
  return Common::BaseLayerController(
      {Platform::AnimatorState("Idle", 2.0f, true), Platform::AnimatorState("Jump", 0.75f, false),
       Platform::AnimatorState("Falling", 1.0f, true), Platform::AnimatorState("Dancing", 2.0f, true)},
      "Idle");
}

Platform::ParticleSystem* Particles(Scene& scene, const std::string& name, Platform::Transform* parent, float seconds) {
  auto* particles = scene.CreateSceneObject(name, parent)->AddComponent<Platform::ParticleSystem>();
  particles->SetDuration(seconds);
  return particles;
}

void BuildGlassScene(Scene& scene) {
  const std::optional<GlassSceneData> loaded = GlassSceneData::Load();
  if (!loaded) return;  // the error line is written; a bad file builds no level
  const GlassSceneData& data = *loaded;

  // The scope first, so that it is built before the rest of the level wakes.
  auto* installer = Common::AddLevelScope<GlassScope, GlassScopeInstaller>(scene, "GlassScope", "GlassScopeInstaller");

  auto* camera = Common::AddMainCamera(scene);
  camera->sceneObject()->AddComponent<Platform::CameraBrain>()->SetDefaultBlendTime(0.0f);

  // The player: moves on this object, looks and turns on the model below it.
  SceneObject* playerObject = scene.CreateSceneObject("Player");
  playerObject->transform()->SetPosition(data.playerStart);
  SceneObject* model = scene.CreateSceneObject("PlayerModel", playerObject->transform());
  auto* animator = model->AddComponent<Platform::Animator>(PlayerAnimations());
  Paint(model, kRunnerColour);
  Shape(model, PrimitiveShape::Capsule, kRunnerSize, {0, 0.5f * kRunnerSize.y, 0});
  auto* player = playerObject->AddComponent<GlassPlayerController>();
  player->playerAnimator = animator;
  player->jumpParticle = Particles(scene, "JumpParticle", playerObject->transform(), 0.5f);
  player->platformExplode = Particles(scene, "PlatformExplode", nullptr, 1.0f);
  SceneObject* successPoint = scene.CreateSceneObject("SuccessPoint");
  successPoint->transform()->SetPosition(data.SuccessPoint());
  player->successPoint = successPoint->transform();
  player->successConfetti = Particles(scene, "SuccessConfetti", successPoint->transform(), 3.0f);
  Ledge(scene, "StartLedge", data.playerStart, data.tileY + 0.5f * kTileSize.y);
  Ledge(scene, "EndLedge", data.SuccessPoint(), data.tileY + 0.5f * kTileSize.y);
  SceneObject* brokenGlass = scene.CreateSceneObject("BrokenGlass");
  Paint(brokenGlass, kShardsColour);
  Shape(brokenGlass, PrimitiveShape::Box, {1.2f, 0.05f, 1.4f}, {0, -0.3f, 0});
  brokenGlass->SetActive(false);
  player->brokenGlass = brokenGlass;

  SceneObject* vCamObject = scene.CreateSceneObject("GlassVirtualCamera");
  auto* vCam = vCamObject->AddComponent<Platform::VirtualCamera>();
  vCam->SetFollow(playerObject->transform());
  vCam->SetLookAt(playerObject->transform());
  vCam->SetFollowOffset(data.cameraStartOffset);
  auto* cameraController = scene.CreateSceneObject("GlassCameraController")->AddComponent<GlassCameraController>();
  cameraController->vCam = vCam;
  cameraController->playerStartPosition = data.playerStartPosition;
  cameraController->levelCompletedPosition = data.levelCompletedPosition;

  // The bridge: two tiles a row, left first, the last row's marked as the last.
  SceneObject* bridge = scene.CreateSceneObject("GlassBridge");
  auto material = Platform::Material::Create("Glass", "Universal Render Pipeline/Lit");
  material->SetColor(GlassPlatform::kColorProperty, data.normalColor);
  const int rows = static_cast<int>(data.rows.size());
  for (int row = 0; row < rows; ++row) {
    for (int side = 0; side < 2; ++side) {
      SceneObject* tileObject =
          scene.CreateSceneObject("Glass " + std::to_string(row) + (side == 0 ? " Left" : " Right"), bridge->transform());
      tileObject->transform()->SetPosition(data.TilePosition(row, side));
      tileObject->AddComponent<Platform::MeshRenderer>()->SetSharedMaterial(material);
      Shape(tileObject, PrimitiveShape::Box, kTileSize);
      auto* tile = tileObject->AddComponent<GlassPlatform>();
      tile->standPoint = data.standPoint;
      tile->changeColors = {data.normalColor, data.glowColor};
      tile->isLastGlass = row == rows - 1;
    }
  }
  auto* platformController = bridge->AddComponent<GlassPlatformController>();
  platformController->playerController = player;

  // The screen: the countdown ring with its label, the two jump buttons and the tutorial hint.
  RectTransform* timerUI = ScreenElement(scene, "Timer", data.timerRect);
  auto* ring = timerUI->sceneObject()->AddComponent<Platform::UI::Image>();
  ring->SetSprite("TimerRing");
  ring->SetRaycastTarget(false);
  RectTransform* labelElement = Platform::UI::CreateElement(scene, "TimerLabel", timerUI);
  labelElement->SetSizeDelta(glm::vec2(data.timerRect.z, data.timerRect.w));
  auto* label = labelElement->sceneObject()->AddComponent<Platform::UI::Text>();
  label->SetFontSize(64);
  label->SetRaycastTarget(false);
  // The clock reads seconds and hundredths; the word under the ring says so.
  Common::AddLabel(Common::AnchoredElement(scene, "TimerUnit", timerUI, {0.5f, 0.5f}, {0, -(data.timerRect.w / 2 + 30)},
                                           {300, 50}),
                   "SECONDS", 40);
  auto* timer = timerUI->sceneObject()->AddComponent<GlassTimer>();
  timer->maxDuration = data.maxDuration;
  timer->timerLabel = label;
  timer->outerCircle = ring;
  timer->fillColors = data.fillColors;

  auto makeButton = [&scene](const std::string& name, const glm::vec4& rect, const std::string& sprite,
                              const std::string& text) {
    RectTransform* element = ScreenElement(scene, name, rect);
    element->sceneObject()->AddComponent<Platform::UI::Image>()->SetSprite(sprite);
    RectTransform* buttonLabel = Platform::UI::CreateElement(scene, name + "Label", element);
    buttonLabel->SetSizeDelta(glm::vec2(rect.z, rect.w));
    AddLabel(buttonLabel, text, 72);
    return element->sceneObject()->AddComponent<Platform::UI::Button>();
  };
  auto* leftButton = makeButton("LeftJumpButton", data.leftButtonRect, "JumpLeft", data.leftText);
  auto* rightButton = makeButton("RightJumpButton", data.rightButtonRect, "JumpRight", data.rightText);

  // The hint: its words over a hand pointing down at the buttons.
  RectTransform* tutorial = ScreenElement(scene, "Tutorial", data.tutorialRect);
  RectTransform* hintLabel = Platform::UI::CreateElement(scene, "TutorialText", tutorial);
  hintLabel->SetAnchors({0, 0.45f}, {1, 1});
  hintLabel->SetSizeDelta({0, 0});
  AddLabel(hintLabel, data.tutorialText, 52);
  RectTransform* handElement = Platform::UI::CreateElement(scene, "TutorialHand", tutorial);
  handElement->SetAnchors({0.5f, 0}, {0.5f, 0});
  handElement->SetAnchoredPosition({0, 80});
  handElement->SetSizeDelta({140, 140});
  auto* hand = handElement->sceneObject()->AddComponent<Platform::UI::Image>();
  hand->SetSprite("TutorialHand");
  hand->SetRaycastTarget(false);
  AddLabel(handElement, "\u25bc", 90);

  auto* view = scene.CreateSceneObject("GlassLevelView")->AddComponent<GlassLevelView>();
  view->levels = {GlassLevelDataSO{data.rows}};
  view->tutorialGO = tutorial->sceneObject();
  view->timerUI = timerUI->transform();
  view->buttons = {leftButton->transform(), rightButton->transform()};
  // The ring, the buttons and the hint start hidden (scale 0) and pop in with the opening animation.
  for (Platform::Transform* hidden : {timerUI->transform(), leftButton->transform(), rightButton->transform(),
                                      tutorial->transform()}) {
    hidden->SetLocalScale(glm::vec3(0.0f));
  }
  view->leftButton = leftButton;
  view->rightButton = rightButton;
  view->glassTimer = timer;
  platformController->levelView = view;

  installer->mainCamera = camera;
  installer->glassTimer = timer;
  installer->levelView = view;
  installer->playerController = player;
  installer->platformController = platformController;
}

}  // namespace

void RegisterGlassScene() { Platform::SceneLoader::Register(kGlassSceneName, BuildGlassScene); }

}  // namespace Vorn::Game::Levels::Glass
