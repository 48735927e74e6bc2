/*
 * Turns the level's data into a playable scene. Read fills a BeybladeSceneData through the shared
 * loader, and BuildBeybladeScene creates the camera, the arena, the top with its ropes, the
 * interface and then the two controllers. The controllers come last because their references point
 * at objects made before them. RegisterBeybladeScene ties loading and building to the scene's
 * name.
 */
#include "Levels/Beyblade/BeybladeScene.h"

#include <memory>

#include "Levels/Beyblade/BeybaldeInputManager.h"
#include "Levels/Beyblade/BeybladeGameManager.h"
#include "Levels/Dalgona/DalgonaLevelUIPinController.h"
#include "Levels/Dalgona/DalgonaPinClip.h"
#include "Levels/Dalgona/DalgonaPinLook.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/ParticleSystem.h"
#include "Platform/Render/Primitive.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Text.h"
#include "Runtime/Game/Levels/Common/BaseLayer.h"
#include "Runtime/Game/Levels/Common/Confetti.h"
#include "Runtime/Game/Levels/Common/LevelDataFile.h"
#include "Runtime/Game/Levels/Common/LevelUI.h"
#include "Runtime/Game/Levels/Common/MainCamera.h"
#include "Runtime/Game/Levels/Common/ScenePaint.h"

namespace Vorn::Game::Levels::Beyblade {
namespace {

using Common::AddLabel;
using Common::AnchoredElement;
using Common::Paint;
using Platform::SceneObject;
using Platform::PrimitiveShape;
using Platform::Scene;
namespace UI = Platform::UI;

// Looks the data file leaves to the scene: the arena is a round sand-coloured dish; the top a flat
// disc, 0.5 across, with a spindle, and each rope a thin ring round the spindle, growing as it is
// wound. The pin's bar is dark with its good zone in green and the pin in red, so a tap can be timed.
constexpr glm::vec4 kArenaColour{0.8f, 0.7f, 0.5f, 1};
constexpr glm::vec4 kSpindleColour{0.85f, 0.85f, 0.9f, 1};
constexpr glm::vec4 kBarColour{0.2f, 0.2f, 0.25f, 0.9f};
constexpr glm::vec4 kZoneColour{0.2f, 0.8f, 0.3f, 1};
constexpr glm::vec4 kPinColour{0.95f, 0.15f, 0.1f, 1};

using Common::Shape;

UI::Image* Picture(UI::RectTransform* rect, const glm::vec4& colour) {
  auto* image = rect->sceneObject()->AddComponent<UI::Image>();
  image->SetColor(colour);
  // With raycasts off, the picture takes no pointer hits.
  image->SetRaycastTarget(false);
  return image;
}

BeybladeSceneData Read(const Common::DataField& root) {
  BeybladeSceneData d;
  d.fillSpeed = root["fillSpeed"].Float(0.01f, 100.0f);
  d.camera = {root["camera"]["position"].Vector<3>(), root["camera"]["rotation"].Vector<3>()};
  d.beyblade = root["beyblade"].Vector<3>();
  // Takes 1 to 32 ropes. With an empty list the input manager would count the winding as done on
  // the first held frame, since index 0 already equals the count.
  for (const auto& rope : root["ropes"].List(1, 32)) {
    d.ropes.push_back({rope["position"].Vector<3>(), rope["scale"].Vector<3>(0.0f)});
  }
  // The pin is the one the Dalgona level uses, so its timing goes through that level's reader and
  // follows the same rules.
  const DalgonaChallange::PinTiming pin = DalgonaChallange::ReadPinTiming(root["pin"]);
  d.pinSweepSeconds = pin.sweepSeconds;
  d.pinGoodFrom = pin.goodFrom;
  d.pinGoodTo = pin.goodTo;
  d.topColor = root["topColor"].Colour();
  d.ropeColor = root["ropeColor"].Colour();
  return d;
}

std::shared_ptr<const Platform::AnimatorController> TopController() {
  Platform::AnimatorLayer layer;
  layer.name = Common::kBaseLayer;
  // The names Success and Fail must match the strings hashed in BeybladeGameManager, which picks
  // the state by hash at the launch.
  layer.states = {Platform::AnimatorState("Idle", 1, true), Platform::AnimatorState("Success", 2, true),
                  Platform::AnimatorState("Fail", 1.5f)};
  auto controller = std::make_shared<Platform::AnimatorController>();
  controller->layers = {layer};
  return controller;
}

// Both hints use the same place near the bottom centre. This works because they take turns: the
// release hint starts hidden, and RopeDone hides one as it shows the other.
SceneObject* Hint(Scene& scene, const std::string& name, UI::RectTransform* parent, const std::string& text) {
  UI::RectTransform* rect = AnchoredElement(scene, name, parent, {0.5f, 0}, {0, 500}, {900, 140});
  AddLabel(rect, text, 64);
  return rect->sceneObject();
}

}  // namespace

// Parse and Load share Read, so text handed in directly meets the same checks as the resource.
std::optional<BeybladeSceneData> BeybladeSceneData::Parse(const std::string& text) {
  return Common::ParseLevelData<BeybladeSceneData>(kResource, text, Read);
}

std::optional<BeybladeSceneData> BeybladeSceneData::Load() {
  return Common::LoadLevelData<BeybladeSceneData>(kResource, Read);
}

void BuildBeybladeScene(Scene& scene, const BeybladeSceneData& data) {
  SceneObject* camera = Common::AddMainCamera(scene)->sceneObject();
  data.camera.ReSetTransformValues(camera->transform(), true);

  SceneObject* arena = scene.CreateSceneObject("Arena");
  arena->transform()->SetLocalScale({3, 0.05f, 3});
  Paint(arena, kArenaColour);
  Shape(arena, PrimitiveShape::Cylinder, glm::vec3(1));

  SceneObject* top = scene.CreateSceneObject("Beyblade");
  top->transform()->SetPosition(data.beyblade);
  Paint(top, data.topColor);
  // The size goes to the shape while the top's own transform keeps its scale. The spindle, and
  // later the ropes, are children of that transform and would be flattened along with it if the
  // scale were set there.
  Shape(top, PrimitiveShape::Cylinder, {0.5f, 0.12f, 0.5f});
  SceneObject* spindle = scene.CreateSceneObject("Spindle", top->transform());
  Paint(spindle, kSpindleColour);
  Shape(spindle, PrimitiveShape::Cylinder, {0.08f, 0.3f, 0.08f}, {0, 0.15f, 0});
  auto* topAnim = top->AddComponent<Platform::Animator>(TopController());

  // The group stands where the top stands, so rope positions in the data are relative to the top.
  // It is not the top's child yet: RopeDone attaches it once the winding is done.
  SceneObject* ropeGroup = scene.CreateSceneObject("Ropes");
  ropeGroup->transform()->SetPosition(data.beyblade);
  std::vector<Platform::Ref<Platform::Transform>> ropes;
  for (size_t i = 0; i < data.ropes.size(); ++i) {
    SceneObject* rope = scene.CreateSceneObject("Rope " + std::to_string(i), ropeGroup->transform());
    rope->transform()->SetLocalPosition(data.ropes[i].position);
    // The input manager takes this scale as the rope's full size and then shrinks the rope to
    // zero, so the data gives the size of a wound rope.
    rope->transform()->SetLocalScale(data.ropes[i].scale);
    Paint(rope, data.ropeColor);
    Shape(rope, PrimitiveShape::Cylinder, glm::vec3(1));
    ropes.emplace_back(rope->transform());
  }
  SceneObject* cloudObject = scene.CreateSceneObject("Cloud");
  cloudObject->transform()->SetPosition(data.beyblade);
  auto* cloud = cloudObject->AddComponent<Platform::ParticleSystem>();
  SceneObject* confetti = Common::AddConfetti(scene, "Confetti");

  UI::RectTransform* canvas = UI::CreateElement(scene, "Canvas");
  // Anchors in opposite corners with no size delta stretch the canvas over its whole area.
  canvas->SetAnchors({0, 0}, {1, 1});
  canvas->SetSizeDelta({0, 0});
  SceneObject* ropeTut = Hint(scene, "RopeTutorial", canvas, "Hold to wind the rope");
  SceneObject* releaseTut = Hint(scene, "ReleaseTutorial", canvas, "Tap in the zone to launch");
  releaseTut->SetActive(false);
  UI::RectTransform* bar = AnchoredElement(scene, "Bar", canvas, {0.5f, 0}, {0, 380}, {800, 80});
  Picture(bar, kBarColour);
  UI::RectTransform* zone = AnchoredElement(scene, "Zone", bar, {0, 0}, {0, 0}, {0, 0});
  // The zone gets its width from the anchors, as fractions of the bar: 0.3 to 0.7 on a bar 800
  // wide runs from 240 to 560. The same two values go to the pin's sweep below, which keeps the
  // green area and the judged span in agreement; change them together.
  zone->SetAnchors({data.pinGoodFrom, 0}, {data.pinGoodTo, 1});
  Picture(zone, kZoneColour);
  UI::RectTransform* pinRect = AnchoredElement(scene, "Pin", bar, {0, 0.5f}, {0, 0}, {20, 100});
  Picture(pinRect, kPinColour);
  pinRect->sceneObject()->AddComponent<DalgonaChallange::DalgonaPinLook>();
  auto* pin = pinRect->sceneObject()->AddComponent<DalgonaChallange::DalgonaLevelUIPinController>();
  pinRect->sceneObject()->AddComponent<Platform::Animator>(
      DalgonaChallange::PinSweepController(data.pinSweepSeconds, data.pinGoodFrom, data.pinGoodTo, false));

  auto* game = scene.CreateSceneObject("BeybladeGameManager")->AddComponent<BeybladeGameManager>();
  game->cam = camera->transform();
  game->targetPos = data.camera.Position;
  game->targetRot = data.camera.Rotation;
  game->confetti = confetti;
  game->ropeTut = ropeTut;
  game->releaseTut = releaseTut;
  // The whole bar is handed over, so showing or hiding it takes the zone and the pin along as its
  // children.
  game->barUI = bar->sceneObject();
  game->ropes = ropeGroup;
  game->beyblade = top;
  game->barControl = pin;
  game->anim = topAnim;

  auto* input = scene.CreateSceneObject("BeybaldeInputManager")->AddComponent<BeybaldeInputManager>();
  // The order of the list in the data becomes the order of winding.
  input->ropes = ropes;
  input->cloud = cloud;
  input->gameManager = game;
  input->fillSpeed = data.fillSpeed;
}

void RegisterBeybladeScene() {
  Platform::SceneLoader::Register(kBeybladeSceneName, [](Scene& scene) {
    // Loading happens when the scene is built, not at registration. If the data is missing or
    // faulty, the scene is left without objects from this builder.
    if (const auto data = BeybladeSceneData::Load()) BuildBeybladeScene(scene, *data);
  });
}

}  // namespace Vorn::Game::Levels::Beyblade
