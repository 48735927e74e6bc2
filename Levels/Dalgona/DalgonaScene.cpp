#include "Levels/Dalgona/DalgonaScene.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "Levels/Dalgona/DalgonaCutPoint.h"
#include "Levels/Dalgona/DalgonaLevelCameraPinController.h"
#include "Levels/Dalgona/DalgonaLevelController.h"
#include "Levels/Dalgona/DalgonaLevelCountdownTimer.h"
#include "Levels/Dalgona/DalgonaLevelScopeRegistry.h"
#include "Levels/Dalgona/DalgonaLevelUIPinController.h"
#include "Levels/Dalgona/DalgonaPinClip.h"
#include "Levels/Dalgona/DalgonaPinLook.h"
#include "Levels/Dalgona/DalgonaSceneData.h"
#include "Platform/Animation/Animator.h"
#include "Platform/Physics/BoxCollider.h"
#include "Platform/Physics/SphereCollider.h"
#include "Platform/Render/Camera.h"
#include "Platform/Render/LineRenderer.h"
#include "Platform/Render/Material.h"
#include "Platform/Render/PaintableTexture.h"
#include "Platform/Render/Primitive.h"
#include "Platform/Render/Renderer.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/UI/Image.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Slider.h"
#include "Platform/UI/Text.h"
#include "Runtime/Game/Levels/Common/BaseLayer.h"
#include "Runtime/Game/Levels/Common/LevelUI.h"
#include "Runtime/Game/Levels/Common/MainCamera.h"
#include "Runtime/Game/Levels/Common/ScenePaint.h"

namespace Vorn::Game::Levels::DalgonaChallange {
namespace {

using Common::AddLabel;
using Common::AnchoredElement;
using Common::Paint;
using Platform::AnimationEvent;
using Platform::AnimatorController;
using Platform::AnimatorLayer;
using Platform::AnimatorParameter;
using Platform::AnimatorParameterType;
using Platform::AnimatorState;
using Platform::SceneObject;
using Platform::PrimitiveShape;
using Platform::Scene;
using Platform::Transform;
namespace UI = Platform::UI;

// Looks the data file leaves to the scene. The biscuit is a thin disc a little wider than its
// outline, the outline a dark brown line just in front of it, and each cut point a dark red dot on the
// line until it is cut. The needle is drawn as a steel shaft, 0.45 long (about the biscuit's radius),
// whose tip touches the biscuit where the needle's ray meets it and which leans back towards the
// bottom right, as a right hand holds it; a red bead tops it. Hands are skin-coloured, about a third
// of the biscuit wide. The guards stand behind the table in dark red, the gunner in black.
constexpr float kDiscDiameter = 0.84f;
constexpr float kDiscThickness = 0.016f;
constexpr glm::vec4 kOutlineColour{0.35f, 0.18f, 0.05f, 1};
constexpr glm::vec4 kCutPointColour{0.6f, 0.05f, 0.05f, 1};
constexpr glm::vec4 kSteel{0.75f, 0.78f, 0.85f, 1};
constexpr glm::vec4 kBead{0.9f, 0.15f, 0.15f, 1};
constexpr glm::vec4 kSkin{0.95f, 0.8f, 0.7f, 1};
constexpr glm::vec4 kGuard{0.75f, 0.15f, 0.3f, 1};
constexpr glm::vec4 kGunner{0.1f, 0.1f, 0.12f, 1};
constexpr float kShaftLength = 0.45f;

using Common::Shape;

// The needle's shaft and bead under the needle, whose local +y (its ray) runs into the biscuit; the tip
// sits `reach` along that ray, on the biscuit's face.
void NeedleLook(Scene& scene, Transform* needle, float reach) {
  const glm::vec3 tip{0, reach, 0};
  // Back towards the camera (local +z is the world's down, local -y towards the camera), to the right.
  const glm::vec3 lean = glm::normalize(glm::vec3(0.25f, -0.85f, 0.45f));
  const glm::vec3 up{0, 1, 0};
  const glm::quat turn = glm::angleAxis(std::acos(glm::dot(up, lean)), glm::normalize(glm::cross(up, lean)));
  SceneObject* shaft = scene.CreateSceneObject("NeedleShaft", needle);
  shaft->transform()->SetLocalPosition(tip + lean * (0.5f * kShaftLength));
  shaft->transform()->SetLocalRotation(turn);
  Paint(shaft, kSteel);
  Shape(shaft, PrimitiveShape::Cylinder, {0.014f, kShaftLength, 0.014f});
  SceneObject* bead = scene.CreateSceneObject("NeedleBead", needle);
  bead->transform()->SetLocalPosition(tip + lean * kShaftLength);
  Paint(bead, kBead);
  Shape(bead, PrimitiveShape::Sphere, glm::vec3(0.05f));
}

// One box of the fail area, local to the biscuit.
struct FailBox {
  glm::vec3 center{0};
  glm::vec3 size{0};
};

// The outline as the segments of a closed loop.
struct Segment {
  glm::vec2 a{0}, b{0};
};

std::vector<Segment> OutlineSegments(const std::vector<glm::vec3>& points) {
  std::vector<Segment> segments;
  for (size_t i = 0; i < points.size(); ++i) {
    segments.push_back({glm::vec2(points[i]), glm::vec2(points[(i + 1) % points.size()])});
  }
  return segments;
}

// Where the line at height `y` comes within `band` of segment s: an interval of x (the band around a
// segment is convex), empty (lo > hi) when it never does. The band is the two end discs and the strip
// between them.
struct Span {
  float lo = std::numeric_limits<float>::max();
  float hi = std::numeric_limits<float>::lowest();
  void Add(float from, float to) {
    if (from > to) return;
    lo = std::min(lo, from);
    hi = std::max(hi, to);
  }
};

Span NearSpan(const Segment& s, float y, float band) {
  constexpr float kAll = std::numeric_limits<float>::max();
  Span span;
  for (const glm::vec2& end : {s.a, s.b}) {
    const float dy = y - end.y;
    if (std::abs(dy) <= band) {
      const float half = std::sqrt(band * band - dy * dy);
      span.Add(end.x - half, end.x + half);
    }
  }
  const glm::vec2 d = s.b - s.a;
  const float length2 = glm::dot(d, d);
  if (length2 <= 0) return span;
  // Points whose projection falls on the segment: 0 <= (x - a.x) d.x + (y - a.y) d.y <= |d|^2.
  float from = -kAll, to = kAll;
  const float along = (y - s.a.y) * d.y;
  if (d.x != 0) {
    const float x0 = s.a.x - along / d.x, x1 = s.a.x + (length2 - along) / d.x;
    from = std::min(x0, x1);
    to = std::max(x0, x1);
  } else if (along < 0 || along > length2) {
    return span;
  }
  // ... and whose distance from the segment's line is at most band: |d.x (y - a.y) - d.y (x - a.x)| <= band |d|.
  const float reach = band * std::sqrt(length2);
  const float across = d.x * (y - s.a.y);
  if (d.y != 0) {
    const float x0 = s.a.x + (across - reach) / d.y, x1 = s.a.x + (across + reach) / d.y;
    from = std::max(from, std::min(x0, x1));
    to = std::min(to, std::max(x0, x1));
  } else if (std::abs(across) > reach) {
    return span;
  }
  span.Add(from, to);
  return span;
}

// Tiles the needle's whole reach with cells and keeps those farther than `band` from the outline: anywhere
// off the line is fail area, on every shape. Neighbours along a row join into one run, and a run that
// repeats the one of the row below grows that box upwards, so the area is few boxes. Each row works out
// once per segment where along it the segment is near, instead of measuring every cell's distance.
std::vector<FailBox> TileOffOutline(const std::vector<glm::vec3>& points, float band, float cell) {
  struct Run {
    int from, to;  // columns [from, to)
    std::size_t box;
  };
  std::vector<FailBox> boxes;
  const std::vector<Segment> outline = OutlineSegments(points);
  const float reach = DalgonaSceneData::kNeedleRange + cell;
  const int cells = static_cast<int>(std::ceil(2 * reach / cell));
  std::vector<Span> near;
  std::vector<Run> below, here;
  for (int row = 0; row < cells; ++row) {
    const float y = -reach + (static_cast<float>(row) + 0.5f) * cell;
    near.clear();
    for (const Segment& s : outline) {
      const Span span = NearSpan(s, y, band);
      if (span.lo <= span.hi) near.push_back(span);
    }
    here.clear();
    int runStart = -1;
    for (int column = 0; column <= cells; ++column) {
      const float x = -reach + (static_cast<float>(column) + 0.5f) * cell;
      const bool off =
          column < cells && std::none_of(near.begin(), near.end(), [x](const Span& n) { return x >= n.lo && x <= n.hi; });
      if (off && runStart < 0) runStart = column;
      if (off || runStart < 0) continue;
      const auto same = std::find_if(below.begin(), below.end(), [&](const Run& r) { return r.from == runStart && r.to == column; });
      if (same != below.end()) {
        FailBox& box = boxes[same->box];
        box.center.y += cell / 2;
        box.size.y += cell;
        here.push_back({runStart, column, same->box});
      } else {
        const float from = -reach + static_cast<float>(runStart) * cell;
        const float to = -reach + static_cast<float>(column) * cell;
        boxes.push_back({{(from + to) / 2, y, 0}, {to - from, cell, 0.02f}});
        here.push_back({runStart, column, boxes.size() - 1});
      }
      runStart = -1;
    }
    std::swap(below, here);
  }
  return boxes;
}

// The same outline tiles the same way on every load: the tilings made are kept.
std::vector<FailBox> OffOutlineBoxes(const std::vector<glm::vec3>& points, float band, float cell) {
  struct Tiling {
    std::vector<glm::vec3> points;
    float band, cell;
    std::vector<FailBox> boxes;
  };
  thread_local std::vector<Tiling> made;
  for (const Tiling& t : made) {
    if (t.points == points && t.band == band && t.cell == cell) return t.boxes;
  }
  if (made.size() >= 16) made.clear();  // data files that keep changing do not pile up
  made.push_back({points, band, cell, TileOffOutline(points, band, cell)});
  return made.back().boxes;
}

std::shared_ptr<const AnimatorController> CharacterController(int index) {
  AnimatorLayer layer;
  layer.name = Common::kBaseLayer;
  layer.states = {AnimatorState("Idle", 1, true), AnimatorState("Idle_" + std::to_string(index), 2, true)};
  auto controller = std::make_shared<AnimatorController>();
  controller->layers = {layer};
  return controller;
}

UI::RectTransform* Panel(Scene& scene, const std::string& name, UI::RectTransform* parent, glm::vec2 anchor,
                         glm::vec2 position, glm::vec2 size, bool active) {
  UI::RectTransform* rect = AnchoredElement(scene, name, parent, anchor, position, size);
  rect->sceneObject()->SetActive(active);
  return rect;
}

UI::Text* Label(Scene& scene, const std::string& name, UI::RectTransform* parent, glm::vec2 anchor,
                glm::vec2 position, const std::string& text, int size, bool active = true) {
  UI::RectTransform* rect = Panel(scene, name, parent, anchor, position, {900, 140}, active);
  return AddLabel(rect, text, size);
}

UI::Image* Picture(UI::RectTransform* rect, const glm::vec4& colour) {
  auto* image = rect->sceneObject()->AddComponent<UI::Image>();
  image->SetColor(colour);
  image->SetRaycastTarget(false);
  return image;
}

}  // namespace

void BuildDalgonaScene(Scene& scene, const DalgonaSceneData& data) {
  // The level's container scope first: it is built as the scene loads.
  auto* registry = scene.CreateSceneObject("DalgonaLevelScopeRegistry")->AddComponent<DalgonaLevelScopeRegistry>();
  registry->_installer = registry->sceneObject()->AddComponent<DalgonaLevelScopeInstaller>();

  SceneObject* rig = scene.CreateSceneObject("CameraRig");
  SceneObject* camera = Common::AddMainCamera(scene, rig->transform())->sceneObject();
  data.cameraInitial.ReSetTransformValues(camera->transform(), true);

  SceneObject* table = scene.CreateSceneObject("Table");
  table->transform()->SetPosition({0, 0, 0.1f});
  table->transform()->SetLocalScale({3, 3, 0.05f});
  Paint(table, {0.45f, 0.3f, 0.2f, 1});

  // The biscuits, one per entry, at the origin in the x-y plane.
  auto* level = scene.CreateSceneObject("DalgonaLevelController")->AddComponent<DalgonaLevelController>();
  SceneObject* hands = scene.CreateSceneObject("Hands");
  SceneObject* right = scene.CreateSceneObject("RightHand", hands->transform());
  right->transform()->SetLocalPosition(data.rightHand);
  Paint(right, kSkin);
  Shape(right, PrimitiveShape::Capsule, {0.24f, 0.6f, 0.16f}, {0, -0.2f, 0});
  SceneObject* left = scene.CreateSceneObject("LeftHand", hands->transform());
  left->transform()->SetLocalPosition(data.leftHand);
  Paint(left, kSkin);
  Shape(left, PrimitiveShape::Capsule, {0.24f, 0.6f, 0.16f}, {0, -0.2f, 0});
  level->rightHand = right->transform();
  level->leftHand = left->transform();

  const int failLayer = data.failLayer;
  const int successLayer = data.successLayer;
  for (size_t i = 0; i < data.biscuits.size(); ++i) {
    const DalgonaSceneData::Biscuit& b = data.biscuits[i];
    SceneObject* biscuit = scene.CreateSceneObject("Biscuit " + b.name);
    SceneObject* disc = scene.CreateSceneObject("BiscuitDisc", biscuit->transform());
    disc->transform()->SetLocalPosition({0, 0, 0.5f * kDiscThickness - 0.006f});
    disc->transform()->SetLocalEulerAngles({90, 0, 0});
    Paint(disc, b.colour);
    Shape(disc, PrimitiveShape::Cylinder, {kDiscDiameter, kDiscThickness, kDiscDiameter});
    DalgonaLevelController::LevelBisquitData entry;
    entry.biscuitType = static_cast<BiscuitType>(b.type);
    entry.lineRendPosRot = b.outline;
    entry.lineRendPositions = b.points;
    for (size_t p = 0; p < b.points.size(); ++p) {
      SceneObject* point = scene.CreateSceneObject("HitPoint " + std::to_string(p), biscuit->transform());
      point->SetLayer(successLayer);
      point->transform()->SetLocalPosition(b.points[p]);
      auto* collider = point->AddComponent<Platform::SphereCollider>();
      collider->SetRadius(data.hitPointRadius);
      entry.hitPointsColliders.emplace_back(collider);
      Shape(point, PrimitiveShape::Sphere, glm::vec3(0.05f));
      point->Get<Platform::Primitive>()->SetColor(Platform::Color(kCutPointColour));
      point->AddComponent<DalgonaCutPoint>();
    }
    SceneObject* fail = scene.CreateSceneObject("FailArea", biscuit->transform());
    for (const FailBox& box : OffOutlineBoxes(b.points, data.outlineBand, data.failCell)) {
      SceneObject* cell = scene.CreateSceneObject("FailCells", fail->transform());
      cell->SetLayer(failLayer);
      cell->transform()->SetLocalPosition(box.center);
      cell->AddComponent<Platform::BoxCollider>()->SetSize(box.size);
      // The fail area is felt, not seen: its cells are drawn fully transparent.
      cell->AddComponent<Platform::Primitive>()->Set(PrimitiveShape::Box, box.size, Platform::Color(0, 0, 0, 0));
    }
    for (size_t p = 0; p < b.pieces.size(); ++p) {
      const DalgonaSceneData::Piece& piece = b.pieces[p];
      SceneObject* part = scene.CreateSceneObject("Piece " + std::to_string(p), biscuit->transform());
      part->transform()->SetLocalPosition(piece.position);
      part->transform()->SetLocalScale(piece.size);
      // A piece to crack off is a shade darker than the biscuit, so it is seen before it goes.
      Paint(part, glm::vec4(glm::vec3(b.colour) * 0.8f, b.colour.a));
      SceneObject* crumbs = scene.CreateSceneObject("Crumbs", part->transform());
      crumbs->SetActive(false);
      entry.crackDataHolder.push_back({part->transform(), piece.rightHand, piece.leftHand, piece.rightHandCrack});
    }
    level->levelBiscuitDatas.push_back(std::move(entry));
    level->levelPenStartPos.push_back(b.penStart);
    level->bisquits.emplace_back(biscuit);
  }

  SceneObject* outline = scene.CreateSceneObject("Outline");
  auto* line = outline->AddComponent<Platform::LineRenderer>();
  line->SetUseWorldSpace(false);
  line->SetLoop(true);
  line->SetStartWidth(0.01f);
  line->SetEndWidth(0.01f);
  line->SetStartColor(Platform::Color(kOutlineColour));
  line->SetEndColor(Platform::Color(kOutlineColour));
  level->lineRenderer = line;
  SceneObject* cap = scene.CreateSceneObject("BiscuitCap");
  cap->transform()->SetPosition({0, 0, -0.02f});
  SceneObject* paint = scene.CreateSceneObject("CutMarks");
  auto* marks = paint->AddComponent<Platform::PaintableTexture>();

  // The needle: holder in front of the biscuit, a root at its origin, the needle pointing at the biscuit.
  SceneObject* holder = scene.CreateSceneObject("NeedleHolder");
  holder->transform()->SetPosition(data.needleHolder);
  SceneObject* needleRoot = scene.CreateSceneObject("NeedleRoot", holder->transform());
  SceneObject* needle = scene.CreateSceneObject("Needle", needleRoot->transform());
  needle->transform()->SetLocalEulerAngles({90, 0, 0});
  NeedleLook(scene, needle->transform(), -data.needleHolder.z - 0.01f);
  level->levelPen = needle->transform();
  SceneObject* dust = scene.CreateSceneObject("Dust", needle->transform());
  dust->SetActive(false);

  for (int i = 0; i < data.characters; ++i) {
    SceneObject* character = scene.CreateSceneObject("Guard " + std::to_string(i));
    character->transform()->SetPosition({-1.5f + 1.5f * static_cast<float>(i), 1.2f, 2});
    Paint(character, kGuard);
    Shape(character, PrimitiveShape::Capsule, {0.5f, 1.8f, 0.5f});
    level->drellCharAnimators.emplace_back(character->AddComponent<Platform::Animator>(CharacterController(i)));
  }
  SceneObject* gunner = scene.CreateSceneObject("Gunner");
  gunner->transform()->SetPosition({1.2f, 0.5f, -1.8f});
  Paint(gunner, kGunner);
  Shape(gunner, PrimitiveShape::Capsule, {0.5f, 1.8f, 0.5f});
  gunner->SetActive(false);
  std::vector<Platform::Ref<SceneObject>> startModels;
  SceneObject* startModel = scene.CreateSceneObject("Tin");
  startModel->transform()->SetPosition({0.6f, -0.3f, 0});
  startModels.emplace_back(startModel);

  // Screen. Texts that can show together are a label's height (140) apart, so none overlaps another.
  UI::RectTransform* canvas = UI::CreateElement(scene, "Canvas");
  canvas->SetAnchors({0, 0}, {1, 1});
  canvas->SetSizeDelta({0, 0});
  UI::RectTransform* timerPanel = Panel(scene, "TimerPanel", canvas, {0.5f, 1}, {0, -200}, {600, 260}, false);
  UI::Text* clock = Label(scene, "Countdown", timerPanel, {0.5f, 0.5f}, {0, 50}, "", 90);
  UI::Text* percent = Label(scene, "Percent", timerPanel, {0.5f, 0.5f}, {0, -90}, "%0", 50);
  UI::RectTransform* sliderRect = Panel(scene, "AmountSlider", timerPanel, {0.5f, 0}, {0, -20}, {500, 30}, false);
  auto* slider = sliderRect->sceneObject()->AddComponent<UI::Slider>();
  slider->SetInteractable(false);
  UI::RectTransform* camPanel = Panel(scene, "CamAnimationPanel", canvas, {0.5f, 0.5f}, {0, 0}, {1080, 1920}, false);
  UI::RectTransform* phase2 = Panel(scene, "Phase2Panel", canvas, {0.5f, 0}, {0, 420}, {800, 80}, false);
  Picture(phase2, {1, 1, 1, 0.6f});
  // The cracking bar shows its good zone in green under the red pin.
  UI::RectTransform* zone = Panel(scene, "Zone", phase2, {0, 0}, {0, 0}, {0, 0}, true);
  zone->SetAnchors({data.pinGoodFrom, 0}, {data.pinGoodTo, 1});
  Picture(zone, {0.2f, 0.8f, 0.3f, 1});
  UI::RectTransform* pinRect = Panel(scene, "Pin", phase2, {0, 0.5f}, {0, 0}, {20, 100}, true);
  Picture(pinRect, {0.9f, 0.1f, 0.1f, 1});
  pinRect->sceneObject()->AddComponent<DalgonaPinLook>();
  auto* pin = pinRect->sceneObject()->AddComponent<DalgonaLevelUIPinController>();
  pinRect->sceneObject()->AddComponent<Platform::Animator>(
      PinSweepController(data.pinSweepSeconds, data.pinGoodFrom, data.pinGoodTo, true));
  UI::Text* tutorial1 = Label(scene, "Tutorial1", canvas, {0.5f, 0}, {0, 560}, "Tap to start", 70);
  UI::Text* tutorial2 = Label(scene, "Tutorial2", canvas, {0.5f, 0}, {0, 400}, "Drag the needle along the line", 52);
  UI::Text* tutorial3 = Label(scene, "Tutorial3", canvas, {0.5f, 0}, {0, 240}, "Stay on the line", 60, false);
  UI::Text* tutorial4 = Label(scene, "Tutorial4", canvas, {0.5f, 0}, {0, 600}, "Tap in the zone", 60, false);
  UI::Text* warning = Label(scene, "Warning", canvas, {0.5f, 0.5f}, {0, 300}, "Careful!", 80, false);
  warning->SetColor(data.warningColor);

  auto* timer = scene.CreateSceneObject("DalgonaLevelCountdownTimer")->AddComponent<DalgonaLevelCountdownTimer>();
  timer->countdownDuration = data.countdownDuration;
  timer->timerPanel = timerPanel->sceneObject();
  timer->camAnimationPanel = camPanel->sceneObject();
  timer->phase2Panel = phase2->sceneObject();
  timer->tutorial1 = tutorial1->sceneObject();
  timer->tutorial2 = tutorial2->sceneObject();
  timer->tutorial3 = tutorial3->sceneObject();
  timer->tutorial4 = tutorial4->sceneObject();
  timer->warningPanel = warning->sceneObject();
  timer->countdownText = clock;
  timer->percentText = percent;
  timer->amountSlider = slider;
  timer->defaultColor = data.defaultColor;
  timer->warningColor = data.warningColor;

  auto* control = camera->AddComponent<DalgonaLevelCameraPinController>();
  control->penTransform = needle->transform();
  control->cameraTransform = camera->transform();
  control->biscuitCap = cap;
  control->lineObject = outline;
  control->tutorial3 = tutorial3->sceneObject();
  control->tutorial4 = tutorial4->sceneObject();
  control->followSpeed = data.followSpeed;
  control->maxNeedleMoveRadius = data.maxNeedleMoveRadius;
  control->dustParticle = dust;
  control->interDivider = data.interDivider;
  control->interSpeed = data.interSpeed;
  control->startModels = startModels;
  control->myGunner = gunner;
  control->dalgonaLevelUIPinController = pin;
  control->qmPaintableMeshTexture = marks;
  control->camStartPosRot = data.cameraStart;
  control->camStartAnimPosRot = data.cameraStartAnim;
  control->camCutPosRot = data.cameraCut;
  control->camCrackPosRot = data.cameraCrack;
  control->camFailPosRot = data.cameraFail;
  for (const auto& b : data.biscuits) control->levelCamStartPos.push_back(b.cameraCut);
  control->faillayerMask = 1 << failLayer;
  control->successLayerMask = 1 << successLayer;
  control->failTimeAmount = data.failTimeAmount;
  control->dalgonaLevelController = level;
  level->levelCam = camera->transform();
}

void RegisterDalgonaScene() {
  Platform::SceneLoader::Register(kDalgonaSceneName, [](Scene& scene) {
    if (const auto data = DalgonaSceneData::Load()) BuildDalgonaScene(scene, *data);
  });
}

}  // namespace Vorn::Game::Levels::DalgonaChallange
