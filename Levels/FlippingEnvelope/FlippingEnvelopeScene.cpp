/*
 * Builds the whole level in code: the camera and the shared state object first, then the floor,
 * target, envelope, hand and aim marker, then the canvas. A throw is one hand clip with two
 * events; the first starts tweens that carry the envelope to where the marker stands, timed to end
 * at the second. The aim controller and the UI manager hold references to objects made earlier, so
 * the order of creation follows those references. The builder runs at scene load, and only if the
 * data file could be read.
 */
#include "Levels/FlippingEnvelope/FlippingEnvelopeScene.h"

#include <memory>
#include <string>

#include "Levels/FlippingEnvelope/AimController.h"
#include "Levels/FlippingEnvelope/AimMoveController.h"
#include "Levels/FlippingEnvelope/EnvelopeAnimationEventController.h"
#include "Levels/FlippingEnvelope/FlippingEnvelopeGameManager.h"
#include "Levels/FlippingEnvelope/FlippingEnvelopeUIManager.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Animation/AnimatorController.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Primitive.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Runtime/Game/Levels/Common/BaseLayer.h"
#include "Runtime/Game/Levels/Common/Confetti.h"
#include "Runtime/Game/Levels/Common/LevelUI.h"
#include "Runtime/Game/Levels/Common/MainCamera.h"

namespace Vorn::Game::Levels::FlippingEnvelope {
namespace {

using Common::AddLabel;
using Common::AnchoredElement;
using Platform::SceneObject;
using Platform::Scene;
namespace UI = Platform::UI;

// The throwing hand: "Idle"; "WinAnim" and "LoseAnim" carry the envelope's flight, with the throw
// and landing events.
std::shared_ptr<const Platform::AnimatorController> HandAnimator(const FlippingEnvelopeSceneData& data) {
  auto controller = std::make_shared<Platform::AnimatorController>();
  Platform::AnimatorLayer layer;
  layer.name = Common::kBaseLayer;
  Platform::AnimatorState win("WinAnim", data.throwSeconds);
  Platform::AnimatorState lose("LoseAnim", data.throwSeconds);
  // Both clips get the same events, given as fractions of the clip and not as seconds: with a 2 s
  // clip and throwAt 0.25 the envelope leaves the hand after 0.5 s.
  win.events = lose.events = {Platform::AnimationEvent(data.throwAt, "OnThrowEnvelope"),
                              Platform::AnimationEvent(data.hitAt, "OnHitEnvelope")};
  layer.states = {Platform::AnimatorState("Idle", 1, true), win, lose};
  controller->layers = {layer};
  return controller;
}

}  // namespace

void BuildFlippingEnvelopeScene(Scene& scene, const FlippingEnvelopeSceneData& data) {
  Platform::Camera* camera = Common::AddMainCamera(scene, data.cameraPosition, data.cameraEuler);

  auto* game = scene.CreateSceneObject("FlippingEnvelopeGameManager")->AddComponent<FlippingEnvelopeGameManager>();
  game->cam = camera;
  game->camPos = data.camPos;
  game->camRot = data.camRot;
  // The confetti is placed from the play view's position, not from the camera's opening one, so
  // moving camPos moves it too.
  game->succesParticle = Common::AddConfetti(scene, "SuccesParticle", data.camPos + glm::vec3(0, -2, 3));

  // Looks: a green floor; the opponent's envelope blue in the middle of its target box, whose edges are
  // white strips on the floor; the player's envelope red in a skin-coloured hand; the aim marker a
  // yellow disc. The envelope's flight in the throw clip goes to where the marker stopped, turning over.
  SceneObject* floor = scene.CreateSceneObject("Floor");
  // Half the floor's 0.02 thickness below zero, so its top face lies at y = 0. The target and the
  // strips rest on it because their y is half their own height.
  floor->transform()->SetPosition({0, -0.01f, 4});
  floor->AddComponent<Platform::Primitive>()->Set(Platform::PrimitiveShape::Box, {12, 0.02f, 14}, {0.4f, 0.62f, 0.38f, 1});
  // The pairs are (upper, lower), so the middle is their mean and the size is x - y, which the
  // parser's order check keeps from going negative. For (1, -1) that gives centre 0 and size 2.
  const glm::vec2 boxCenter{(data.targetMaxMinX.x + data.targetMaxMinX.y) / 2, (data.targetMaxMinZ.x + data.targetMaxMinZ.y) / 2};
  const glm::vec2 boxSize{data.targetMaxMinX.x - data.targetMaxMinX.y, data.targetMaxMinZ.x - data.targetMaxMinZ.y};
  SceneObject* target = scene.CreateSceneObject("OpponentEnvelope");
  target->transform()->SetPosition({boxCenter.x, 0.015f, boxCenter.y});
  target->AddComponent<Platform::Primitive>()->Set(Platform::PrimitiveShape::Box, {0.5f, 0.03f, 0.3f}, {0.2f, 0.35f, 0.9f, 1});
  SceneObject* targetBox = scene.CreateSceneObject("TargetBox");
  targetBox->transform()->SetPosition({boxCenter.x, 0.005f, boxCenter.y});
  const float edge = 0.06f;
  // Each entry is x offset, z offset, x size, z size. The two strips along x are one edge width
  // longer to fill the corners: for a box 2 wide they reach 1.03 from the centre, just as far as
  // the outer faces of the side strips centred at 1.
  const glm::vec4 edges[] = {{0, boxSize.y / 2, boxSize.x + edge, edge}, {0, -boxSize.y / 2, boxSize.x + edge, edge},
                             {boxSize.x / 2, 0, edge, boxSize.y}, {-boxSize.x / 2, 0, edge, boxSize.y}};
  for (const glm::vec4& e : edges) {
    SceneObject* strip = scene.CreateSceneObject("TargetEdge", targetBox->transform());
    // The offsets are relative to the box's centre; the height comes from the parent.
    strip->transform()->SetLocalPosition({e.x, 0, e.y});
    strip->AddComponent<Platform::Primitive>()->Set(Platform::PrimitiveShape::Box, {e.z, 0.01f, e.w}, {1, 1, 1, 1});
  }

  SceneObject* envelope = scene.CreateSceneObject("RedEnvelope");
  envelope->transform()->SetPosition(data.envelopePosition);
  envelope->AddComponent<Platform::Primitive>()->Set(Platform::PrimitiveShape::Box, {0.5f, 0.04f, 0.3f}, {0.85f, 0.12f, 0.12f, 1});
  SceneObject* hand = scene.CreateSceneObject("Hand");
  hand->transform()->SetPosition(data.handPosition);
  hand->AddComponent<Platform::Primitive>()->Set(Platform::PrimitiveShape::Sphere, glm::vec3(0.3f), {0.96f, 0.78f, 0.62f, 1});
  auto* handAnimator = hand->AddComponent<Platform::Animator>(HandAnimator(data));
  hand->AddComponent<EnvelopeAnimationEventController>();

  SceneObject* marker = scene.CreateSceneObject("Aim");
  marker->transform()->SetPosition(data.aimPosition);
  marker->AddComponent<Platform::Primitive>()->Set(Platform::PrimitiveShape::Cylinder, {0.5f, 0.03f, 0.5f}, {1, 0.85f, 0.1f, 1});
  auto* sweep = marker->AddComponent<AimMoveController>();
  sweep->maxMinX = data.maxMinX;
  sweep->maxMinZ = data.maxMinZ;
  sweep->speed = data.speed;

  auto* aim = scene.CreateSceneObject("AimController")->AddComponent<AimController>();
  aim->aimTransform = marker->transform();
  aim->aimMoveController = sweep;
  // These are the same bounds the white strips were drawn from, so the box the player sees and the
  // one given to the aim stay in step.
  aim->targetMaxMinX = data.targetMaxMinX;
  aim->targetMaxMinZ = data.targetMaxMinZ;
  aim->handAnimator = handAnimator;
  aim->redEnvelope = envelope->transform();
  // Seconds between the two events: with throwAt 0.25, hitAt 0.75 and a 2 s clip the flight takes
  // 1 s.
  const float flight = (data.hitAt - data.throwAt) * data.throwSeconds;
  // The listener outlives this function, so it keeps references and tests them at each event
  // instead of holding plain pointers.
  handAnimator->SetEventListener([envelope = Platform::Ref<Platform::Transform>(envelope->transform()),
                                  aimAt = Platform::Ref<Platform::Transform>(marker->transform()),
                                  flight](const Platform::AnimationEvent& event) {
    if (event.functionName != "OnThrowEnvelope" || !envelope || !aimAt) return;
    // The marker's position is read when the throw event fires, not when the scene is built, so
    // the envelope goes to where the sweep has brought it.
    const glm::vec3 landing = aimAt->position() + glm::vec3(0, 0.03f, 0);
    Platform::Tweening::MoveTo(envelope.get(), landing, flight);
    Platform::Tweening::RotateTo(envelope.get(), {0, 0, 180}, flight);
  });
  marker->SetActive(false);  // shown by the first tap

  UI::RectTransform* canvas = UI::CreateElement(scene, "Canvas");
  // Anchors at opposite corners with no extra size make the canvas fill its parent.
  canvas->SetAnchors({0, 0}, {1, 1});
  canvas->SetSizeDelta({0, 0});
  auto* ui = scene.CreateSceneObject("FlippingEnvelopeUIManager")->AddComponent<FlippingEnvelopeUIManager>();
  ui->tapToPlay = AnchoredElement(scene, "TapToPlay", canvas, {0.5f, 0}, {0, 500}, {800, 160})->sceneObject();
  AddLabel(ui->tapToPlay->Get<UI::RectTransform>(), data.tapText, 80);
  // The text is formatted from the manager's own starting time, so "00:30" shows before the clock
  // runs; until then nothing else writes it.
  ui->timerText = AddLabel(AnchoredElement(scene, "Timer", canvas, {0.5f, 0}, {0, data.timerY}, {400, 140}), FlippingEnvelopeUIManager::FormatTime(ui->timeRemaining), 90);
  // The last-seconds pulse swings between the text's current colour and red, so this white is one
  // end of it.
  ui->timerText->SetColor({1, 1, 1, 1});
  for (int i = 0; i < FlippingEnvelopeUIManager::kHearts; ++i) {
    // The 1 is the index of the middle heart: with a spacing of 100 the three sit at -100, 0 and
    // 100. Another kHearts would need another middle to keep the row centred.
    UI::RectTransform* heart = AnchoredElement(scene, "Heart " + std::to_string(i), canvas, {0.5f, 0}, {(static_cast<float>(i) - 1) * data.heartSpacing, data.heartsY}, data.heartSize);
    // The order matters: LoseHeart hides child 0 and shows children 1 and 2.
    const char* parts[] = {"Full", "BrokenLeft", "BrokenRight"};
    for (int p = 0; p < 3; ++p) {
      UI::RectTransform* part = AnchoredElement(scene, parts[p], heart, {0.5f, 0.5f}, {0, 0}, data.heartSize);
      auto* image = part->sceneObject()->AddComponent<UI::Image>();
      image->SetSprite(std::string("Heart") + parts[p]);
      image->SetColor(p == 0 ? glm::vec4(0.9f, 0.1f, 0.15f, 1) : glm::vec4(0.45f, 0.2f, 0.2f, 1));
      image->SetRaycastTarget(false);
      part->sceneObject()->SetActive(p == 0);
    }
    // The position in the list is the heart's index in LoseHeart, which takes them from the last
    // to the first.
    ui->heartList.emplace_back(heart->sceneObject());
  }
  ui->aimController = aim;
  ui->aimMoveController = sweep;
}

void RegisterFlippingEnvelopeScene() {
  // The data is read each time this builder runs, not at registration.
  Platform::SceneLoader::Register(kFlippingEnvelopeSceneName, [](Scene& scene) {
    if (const auto data = LoadFlippingEnvelopeSceneData()) BuildFlippingEnvelopeScene(scene, *data);
  });
}

}  // namespace Vorn::Game::Levels::FlippingEnvelope
