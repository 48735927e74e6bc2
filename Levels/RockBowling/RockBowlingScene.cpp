/*
 * Builds the whole level in code from the loaded data: camera, lane, gutters, targets, hand, rocks
 * and screen. The game manager and input manager are made before the rocks and icons because those
 * are wired to them as they are created. Rocks and icons are added in throwing order, which the
 * input and UI managers rely on when they index their lists. RegisterRockBowlingScene ties Build
 * to the scene's name.
 */
#include "Levels/RockBowling/RockBowlingScene.h"

#include <memory>
#include <string>

#include "Levels/RockBowling/RockBowlingData.h"
#include "Levels/RockBowling/RockBowlingGameManager.h"
#include "Levels/RockBowling/RockBowlingInputManager.h"
#include "Levels/RockBowling/RockBowlingTarget.h"
#include "Levels/RockBowling/RockBowlingThrow.h"
#include "Levels/RockBowling/RockBowlingUIManager.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Animation/AnimatorController.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Physics/SphereCollider.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Render/Primitive.h"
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

namespace Vorn::Game::Levels::RockBowling {
namespace {

using Common::AddLabel;
using Common::AnchoredElement;
using Common::Paint;
using Platform::SceneObject;
using Platform::PrimitiveShape;
using Platform::Scene;
namespace UI = Platform::UI;

// The thrower's hand: idle, and a "Throw" state it cross-fades to.
std::shared_ptr<const Platform::AnimatorController> HandAnimations() {
  // The state name must match the input manager's throwAnimHash, which is what a throw cross-fades
  // to.
  Platform::AnimatorState throwing("Throw", 0.6f, false);
  // The swing returns to Idle by itself when its clip has played through, so the hand is ready for
  // the next rock.
  throwing.transitions.push_back(Platform::AnimatorTransition::AtExitTime("Idle", 1.0f, 0.1f));
  return Common::BaseLayerController({Platform::AnimatorState("Idle", 1.0f, true), throwing}, "Idle");
}

// Looks: a light wooden lane with dark gutters drawn at its face, red-and-white targets, grey stones
// (and grey stone icons), the thrower's hand under the waiting stone.
const glm::vec4 kRockColour{0.4f, 0.4f, 0.45f, 1};

// The box is centred on its object, so the data's centre is the object's position. A trigger box
// reports what enters it without blocking it.
SceneObject* Box(Scene& scene, const std::string& name, const RockBowlingData::Box& box, bool trigger) {
  SceneObject* object = scene.CreateSceneObject(name);
  object->transform()->SetPosition(box.center);
  auto* shape = object->AddComponent<Platform::BoxCollider>();
  shape->SetSize(box.size);
  shape->SetIsTrigger(trigger);
  return object;
}

void Build(Scene& scene) {
  const std::optional<RockBowlingData> loaded = RockBowlingData::Load();
  // Nothing has been created yet at this point, so a bad file leaves no half-built level.
  if (!loaded) return;  // the error line names the fault
  const RockBowlingData& data = *loaded;

  Common::AddMainCamera(scene, data.cameraPosition, data.cameraEuler);

  SceneObject* ground = Box(scene, "Ground", data.ground, false);
  Paint(ground, {0.85f, 0.7f, 0.48f, 1});
  // Height of the lane's upper face: centre 0 and height 0.2 give 0.1.
  const float groundTop = data.ground.center.y + data.ground.size.y / 2;
  for (size_t i = 0; i < data.gutters.size(); ++i) {
    const RockBowlingData::Box& box = data.gutters[i];
    // A trigger, so that a rock entering it raises OnTriggerBegin and is not stopped by the box.
    SceneObject* gutter = Box(scene, "Gutter" + std::to_string(i), box, true);
    // The rock tells gutters and targets apart by these tags alone, so both use its own constants.
    gutter->SetTag(RockBowlingThrow::kGutterTag);
    auto* look = gutter->AddComponent<Platform::Primitive>()->Set(PrimitiveShape::Box, {box.size.x, 0.02f, box.size.z},
                                                                  {0.3f, 0.25f, 0.2f, 1});
    // The offset is relative to the gutter's centre and lays the 0.02 thick slab on the lane's
    // face, whatever the height of the trigger box. With the lane's face at 0.1 and the gutter's
    // centre at 0.5 it is -0.39, so the slab's middle is at 0.11 and its underside at 0.1.
    look->SetCenter({0, groundTop + 0.01f - box.center.y, 0});
  }

  for (size_t i = 0; i < data.targets.size(); ++i) {
    SceneObject* object = scene.CreateSceneObject("Target" + std::to_string(i));
    object->SetTag(RockBowlingThrow::kTargetTag);
    object->transform()->SetPosition(data.targets[i]);
    auto* body = object->AddComponent<Platform::Rigidbody>();
    body->SetMass(data.targetMass);
    // Keeps the target standing until a rock's hit lifts the constraints.
    body->SetConstraints(Platform::RigidbodyConstraints::FreezeAll);
    object->AddComponent<Platform::BoxCollider>()->SetSize(data.targetSize);
    Paint(object, {0.9f, 0.2f, 0.15f, 1});
    // A white band round the middle of each target.
    SceneObject* band = scene.CreateSceneObject("Band", object->transform());
    // Slightly wider than the target, so the band's sides stand out from the target's faces and do
    // not coincide with them. A target of size 1 gets a band 1.02 wide and 0.2 high.
    band->AddComponent<Platform::Primitive>()->Set(PrimitiveShape::Box, data.targetSize * glm::vec3(1.02f, 0.2f, 1.02f),
                                                   {1, 1, 1, 1});
    // The rock looks this component up on the object it hit and frees the body through rb, so both
    // belong to the tagged object.
    object->AddComponent<RockBowlingTarget>()->rb = body;
  }

  auto* manager = scene.CreateSceneObject("RockBowlingGameManager")->AddComponent<RockBowlingGameManager>();
  auto* input = scene.CreateSceneObject("RockBowlingInputManager")->AddComponent<RockBowlingInputManager>();
  // The two managers need each other: one reads the number of throws, the other asks whether the
  // game has finished.
  manager->inputManager = input;
  input->gameManager = manager;
  // Replaces only the upper limit of the throw; the lower one keeps its default.
  input->max = data.throwMax;

  SceneObject* hand = scene.CreateSceneObject("Hand");
  hand->transform()->SetPosition(data.rockStart);
  input->handAnim = hand->AddComponent<Platform::Animator>(HandAnimations());
  auto* palm = hand->AddComponent<Platform::Primitive>()->Set(PrimitiveShape::Sphere, glm::vec3(0.45f), {0.96f, 0.78f, 0.62f, 1});
  // Drops the palm below the rock's centre by its radius and 0.15 more: a radius of 0.3 gives
  // -0.45.
  palm->SetCenter({0, -data.rockRadius - 0.15f, 0});
  Common::AddThrowSwing(input->handAnim.get(), palm, Common::kForwardSwing);

  // The rocks wait in the hand, one shown at a time; a thrown rock moves under "ThrownRocks".
  SceneObject* thrown = scene.CreateSceneObject("ThrownRocks");
  for (int i = 0; i < RockBowlingGameManager::kRocks; ++i) {
    SceneObject* object = scene.CreateSceneObject("Rock" + std::to_string(i), hand->transform());
    object->transform()->SetPosition(data.rockStart);
    auto* body = object->AddComponent<Platform::Rigidbody>();
    // The scripted flight places the rock, so the physics must not move it until a gutter sets it
    // free.
    body->SetIsKinematic(true);
    body->SetUseGravity(false);
    object->AddComponent<Platform::SphereCollider>()->SetRadius(data.rockRadius);
    Paint(object, kRockColour);
    auto* rock = object->AddComponent<RockBowlingThrow>();
    rock->rb = body;
    // A rock leaves the hand for this parent when thrown, so the hand's later movement does not
    // carry it along.
    rock->newParent = thrown->transform();
    rock->gameManager = manager;
    // The first step of the flight starts from this height, so it has to agree with where the rock
    // waits.
    rock->y = data.rockStart.y;
    // Only the first rock is visible; NextRock shows the others in turn.
    object->SetActive(i == 0);
    input->rocks.emplace_back(rock);
  }

  // Screen: the rocks left at the top, the swipe hint at the bottom.
  auto* ui = scene.CreateSceneObject("RockBowlingUIManager")->AddComponent<RockBowlingUIManager>();
  UI::RectTransform* panel = AnchoredElement(scene, "RockIcons", nullptr, {0.5f, 1.0f}, {0, -120}, {600, 100});
  for (int i = 0; i < RockBowlingGameManager::kRocks; ++i) {
    // Centres the five icons on the panel: x runs from -240 to 240 in steps of 120, which leaves
    // 30 between icons 90 wide.
    const glm::vec2 at{-240.0f + 120.0f * static_cast<float>(i), 0.0f};
    UI::RectTransform* icon = AnchoredElement(scene, "RockIcon" + std::to_string(i), panel, {0.5f, 0.5f}, at, {90, 90});
    auto* image = icon->sceneObject()->AddComponent<UI::Image>();
    // The icons are for show only and should not catch the pointer.
    image->SetRaycastTarget(false);
    image->SetColor(kRockColour);
    // Added from left to right, so the leftmost icon goes out with the first throw.
    ui->health.emplace_back(icon->sceneObject());
  }
  UI::RectTransform* hint = AnchoredElement(scene, "Tutorial", nullptr, {0.5f, 0.0f}, {0, 360}, {800, 120});
  AddLabel(hint, "Swipe up to throw", 48);
  ui->tutorial = hint->sceneObject();
  input->uiManager = ui;

  // The manager switches this on when the level is won.
  manager->confetti = Common::AddConfettiBurst(scene, "Confetti", 2);
}

}  // namespace

void RegisterRockBowlingScene() { Platform::SceneLoader::Register(kRockBowlingSceneName, Build); }

}  // namespace Vorn::Game::Levels::RockBowling
