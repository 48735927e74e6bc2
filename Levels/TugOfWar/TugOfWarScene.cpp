/*
 * Builds the level's objects in code from checked data and links its controllers to each other.
 * The build runs from the camera and the field through the two teams and their rope to the screen
 * elements. Both teams hang under one parent, so moving that parent carries their trigger boxes
 * through the finish lines and camera zones, which are told apart by layer. The tap controller and
 * the progress bar point at each other, so that pair is linked last. Registration wraps loading
 * and building in one callback for the scene loader.
 */
#include "Levels/TugOfWar/TugOfWarScene.h"

#include <memory>
#include <string>

#include "Levels/TugOfWar/CamController.h"
#include "Levels/TugOfWar/GameManager.h"
#include "Levels/TugOfWar/ProgressBar.h"
#include "Levels/TugOfWar/PullPose.h"
#include "Levels/TugOfWar/TapController.h"
#include "Levels/TugOfWar/TriggerController.h"
#include "Levels/TugOfWar/UIManager.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Animation/AnimatorController.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/Rigidbody.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Color.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/Primitive.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Runtime/Game/Levels/Common/BaseLayer.h"
#include "Runtime/Game/Levels/Common/Confetti.h"
#include "Runtime/Game/Levels/Common/MainCamera.h"
#include "Runtime/Game/Levels/Common/ScenePaint.h"

namespace Vorn::Game::Levels::TugOfWar {
namespace {

using Common::Paint;
using Platform::SceneObject;
using Platform::Scene;
namespace UI = Platform::UI;

// The states have no transitions between them, so a change of state must be asked for by name
// through the animator. One controller serves both teams: it is shared as const, and each Animator
// keeps its own playing time.
std::shared_ptr<const Platform::AnimatorController> PullerController() {
  auto controller = std::make_shared<Platform::AnimatorController>();
  Platform::AnimatorLayer layer;
  layer.name = Common::kBaseLayer;
  layer.states = {Platform::AnimatorState("Idle", 1, true), Platform::AnimatorState("PullLeft", 0.8f, true),
                  Platform::AnimatorState("PullRight", 0.8f, true), Platform::AnimatorState("WinnerFall", 1.2f)};
  controller->layers = {layer};
  return controller;
}

// Each box becomes its own object, numbered from 0 ("FinishLine 0", "FinishLine 1"), with a
// trigger collider that reports contact instead of blocking the teams. The result keeps the order
// of `boxes`.
std::vector<SceneObject*> AddBoxes(Scene& scene, const std::string& name, const std::vector<FieldBox>& boxes, int layer) {
  std::vector<SceneObject*> objects;
  for (size_t i = 0; i < boxes.size(); ++i) {
    SceneObject* object = scene.CreateSceneObject(name + " " + std::to_string(i));
    object->SetLayer(layer);
    object->transform()->SetPosition(boxes[i].position);
    auto* box = object->AddComponent<Platform::BoxCollider>();
    box->SetSize(boxes[i].size);
    box->SetIsTrigger(true);
    objects.push_back(object);
  }
  return objects;
}

// One team: its front man at `side` × frontDistance from the rope's middle, the others behind him.
TriggerController* CreateTeam(Scene& scene, Platform::Transform* teams, const TugOfWarSceneData& data, bool isUs,
                              const std::shared_ptr<const Platform::AnimatorController>& anim,
                              std::vector<Platform::Ref<Platform::Animator>>& animators) {
  // The sign mirrors one layout for both teams: with a frontDistance of 3 the player's team stands
  // at x = -3 and the opponents at x = 3, relative to the shared parent.
  const float side = isUs ? -1.0f : 1.0f;
  SceneObject* team = scene.CreateSceneObject(isUs ? "UsTeam" : "EnemyTeam", teams);
  team->transform()->SetLocalPosition({side * data.frontDistance, 0, 0});
  auto* body = team->AddComponent<Platform::Rigidbody>();
  // Kinematic and without gravity, so the team's place comes from its transform and the parent's
  // movement, not from forces.
  body->SetIsKinematic(true);
  body->SetUseGravity(false);
  auto* trigger = team->AddComponent<Platform::BoxCollider>();
  trigger->SetSize({0.3f, 1.8f, 0.6f});
  // Raised by half of its 1.8 height, so the box reaches from the team's origin up to 1.8 instead
  // of half below it. The members' capsules use the same offset.
  trigger->SetCenter({0, 0.9f, 0});
  trigger->SetIsTrigger(true);
  for (int i = 0; i < data.teamMembers; ++i) {
    SceneObject* member = scene.CreateSceneObject("Member " + std::to_string(i), team->transform());
    // Man 0 stands at the team's origin and the rest line up away from the rope's middle: with a
    // spacing of 0.5, man 2 of the player's team is at x = -1 within the team.
    member->transform()->SetLocalPosition({side * data.memberSpacing * static_cast<float>(i), 0, 0});
    Paint(member, isUs ? data.usColor : data.enemyColor);
    member->AddComponent<Platform::Primitive>()->Set(Platform::PrimitiveShape::Capsule, {0.5f, 1.8f, 0.5f})->SetCenter({0, 0.9f, 0});
    auto* animator = member->AddComponent<Platform::Animator>(anim);
    animators.emplace_back(animator);
    auto* pose = member->AddComponent<PullPose>();  // the pull and the fall as seen
    pose->animator = animator;
    pose->away = side;
  }
  auto* controller = team->AddComponent<TriggerController>();
  controller->isUs = isUs;
  // The data holds layer numbers, the masks need bits: layer 8 becomes 1 << 8 = 256. The parser
  // refuses equal numbers, so the two masks never share a bit.
  controller->finishColliderLayer = Platform::LayerMask(1 << data.finishLayer);
  controller->camColliderLayer = Platform::LayerMask(1 << data.camLayer);
  return controller;
}

// Both anchors sit on the same point, so `size` is the element's real size and `position` its
// offset from that point of the parent; with anchors apart, the size would depend on the parent
// too.
UI::RectTransform* CreateRect(Scene& scene, const std::string& name, UI::RectTransform* parent, glm::vec2 anchor,
                              glm::vec2 position, glm::vec2 size) {
  UI::RectTransform* rect = UI::CreateElement(scene, name, parent);
  rect->SetAnchors(anchor, anchor);
  rect->SetAnchoredPosition(position);
  rect->SetSizeDelta(size);
  return rect;
}

// Raycasts are switched off so that the picture does not catch touches meant for the play.
UI::Image* AddImage(UI::RectTransform* rect, const glm::vec4& colour) {
  auto* image = rect->sceneObject()->AddComponent<UI::Image>();
  image->SetColor(colour);
  image->SetRaycastTarget(false);
  return image;
}

}  // namespace

// Reads camPosList[0] without a check, so the list must not be empty; data from the parser has
// three views.
void BuildTugOfWarScene(Scene& scene, const TugOfWarSceneData& data) {
  Platform::Camera* camera = Common::AddMainCamera(scene, data.camPosList[0].CamPos, data.camPosList[0].CamRot);
  auto* cam = scene.CreateSceneObject("CamController")->AddComponent<CamController>();
  cam->cam = camera;
  cam->camPosList = data.camPosList;

  auto* gameManager = scene.CreateSceneObject("GameManager")->AddComponent<GameManager>();
  // Four units along world z from the first view's position, whatever that view's rotation is.
  gameManager->succesParticle =
      Common::AddConfetti(scene, "SuccesParticle", data.camPosList[0].CamPos + glm::vec3(0, 0, 4));

  SceneObject* ground = scene.CreateSceneObject("Ground");
  // Long enough for both teams at the start: with a frontDistance of 2, a spacing of 1 and 4 men
  // it is 4 + 8 = 12 long, 6 to each side, while the last man stands at 2 + 3 = 5.
  ground->transform()->SetLocalScale({2 * data.frontDistance + 2 * data.memberSpacing * data.teamMembers, 0.1f, 4});
  Paint(ground, {0.55f, 0.45f, 0.3f, 1});
  // Looks: each finish line is a white strip across the ground under its trigger; the teams stand as
  // capsules in their colours, the rope between their front men, the guillotine's blade steel.
  const float groundTop = 0.05f;
  for (SceneObject* line : AddBoxes(scene, "FinishLine", data.finishLines, data.finishLayer)) {
    const glm::vec3 size = line->Get<Platform::BoxCollider>()->size();
    auto* look = line->AddComponent<Platform::Primitive>()->Set(Platform::PrimitiveShape::Box, {size.x, 0.02f, size.z}, {1, 1, 1, 1});
    // The centre is local to the line's object, so that object's height is taken off again. For a
    // trigger at y = 1 it is 0.05 + 0.01 - 1 = -0.94, which lays the 0.02 thick strip right on the
    // ground.
    look->SetCenter({0, groundTop + 0.01f - line->transform()->position().y, 0});
  }
  // The returned objects are not needed: the camera zones get no look and act as triggers alone.
  AddBoxes(scene, "CamZone", data.camZones, data.camLayer);

  SceneObject* guillotine = scene.CreateSceneObject("Guillotine");
  guillotine->transform()->SetPosition(data.guillotinePosition);
  SceneObject* blade = scene.CreateSceneObject("Blade", guillotine->transform());
  Paint(blade, {0.8f, 0.8f, 0.85f, 1});
  blade->AddComponent<Platform::Primitive>()->Set(Platform::PrimitiveShape::Box, {0.8f, 0.5f, 0.05f});
  // The blade starts hidden as a child of its own, so the guillotine's transform stays active and
  // can be handed to the triggers below.
  blade->SetActive(false);

  // Both teams and the rope move as one along x.
  SceneObject* teams = scene.CreateSceneObject("Teams");
  teams->transform()->SetPosition(data.teamsPosition);
  SceneObject* rope = scene.CreateSceneObject("Rope", teams->transform());
  rope->transform()->SetLocalPosition({0, 1, 0});
  // One frontDistance to each side of the centre, so the rope ends at the two front men.
  rope->transform()->SetLocalScale({2 * data.frontDistance, 0.08f, 0.08f});
  Paint(rope, {0.7f, 0.6f, 0.4f, 1});

  // Made before the teams, because CreateTeam fills its two animator lists.
  auto* tap = scene.CreateSceneObject("TapController")->AddComponent<TapController>();
  tap->teams = teams->transform();
  const auto anim = PullerController();
  for (bool isUs : {true, false}) {
    TriggerController* trigger =
        CreateTeam(scene, teams->transform(), data, isUs, anim, isUs ? tap->usAnimators : tap->enemyAnimators);
    trigger->tapController = tap;
    trigger->camController = cam;
    trigger->rope = rope->transform();
    trigger->guillotine = guillotine->transform();
  }

  UI::RectTransform* canvas = UI::CreateElement(scene, "Canvas");
  canvas->SetAnchors({0, 0}, {1, 1});
  // With the anchors on opposite corners, a zero size delta makes the canvas fill its parent.
  canvas->SetSizeDelta({0, 0});
  // A dark track under the bar, so the bar's length shows while its fill is still empty.
  AddImage(CreateRect(scene, "BarTrack", canvas, {0.5f, 0}, data.barPosition, data.barSize), {0.15f, 0.15f, 0.2f, 1});
  UI::RectTransform* barRect = CreateRect(scene, "FilledBar", canvas, {0.5f, 0}, data.barPosition, data.barSize);
  UI::Image* fill = AddImage(barRect, ProgressBar::kOutsideColor);
  fill->SetFillAmount(0);
  // Zone and marker are children of the bar anchored at its middle, so their x counts from the
  // bar's centre, the same measure in which targetBarMinMaxPos was checked.
  UI::RectTransform* zone =
      CreateRect(scene, "TargetBar", barRect, {0.5f, 0.5f}, {0, 0}, {data.zoneWidth, data.barSize.y});
  AddImage(zone, {1, 1, 1, 0.4f});
  // Starts at the bar's left end: x = -300 for a bar 600 wide. At 1.4 times the height, a 50 high
  // bar gets a 70 high marker that stands out by 10 above and below.
  UI::RectTransform* marker = CreateRect(scene, "Icon", barRect, {0.5f, 0.5f}, {-data.barSize.x / 2, 0},
                                         {data.markerWidth, data.barSize.y * 1.4f});
  AddImage(marker, {1, 1, 1, 1});

  UI::RectTransform* hint = CreateRect(scene, "TapTap", canvas, {0.5f, 0}, {0, data.barPosition.y + 250}, {800, 160});
  auto* hintText = hint->sceneObject()->AddComponent<UI::Text>();
  hintText->SetText(data.tapText);
  hintText->SetFontSize(80);
  hintText->SetRaycastTarget(false);
  scene.CreateSceneObject("UIManager")->AddComponent<UIManager>()->tapTap = hint->sceneObject();

  auto* bar = barRect->sceneObject()->AddComponent<ProgressBar>();
  bar->filledBar = fill;
  bar->icon = marker;
  bar->targetBar = zone;
  bar->targetBarMinMaxPos = data.targetBarMinMaxPos;
  bar->reduceAmount = data.reduceAmount;
  bar->tapController = tap;
  tap->progressBar = bar;
}

void RegisterTugOfWarScene() {
  // The data is loaded inside the callback, so the file is read when the scene is built, not when
  // it is registered.
  Platform::SceneLoader::Register(kTugOfWarSceneName, [](Scene& scene) {
    if (const auto data = LoadTugOfWarSceneData()) BuildTugOfWarScene(scene, *data);
  });
}

}  // namespace Vorn::Game::Levels::TugOfWar
