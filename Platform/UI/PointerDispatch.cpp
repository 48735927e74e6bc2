#include "Platform/UI/PointerDispatch.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "Platform/Input/Input.h"
#include "Platform/Input/InputState.h"
#include "Platform/Log/Fence.h"
#include "Platform/Loop/Player.h"
#include "Platform/Scene/ComponentCast.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Scene/SceneGeneration.h"
#include "Platform/Scene/SceneLoader.h"
#include "Platform/UI/Graphic.h"
#include "Platform/UI/PointerEvents.h"
#include "Platform/UI/RectTransform.h"
#include "Platform/UI/Control.h"

namespace Platform::UI {
namespace {

struct State {
  std::vector<Ref<SceneObject>> hovered;  // the entered object and its ancestors
  Ref<SceneObject> press;                 // took the down (or, lacking a down handler, the click)
  Ref<SceneObject> clickTarget;           // the click handler found at the press
  Ref<SceneObject> dragTarget;
  Ref<SceneObject> selected;
  glm::vec2 pressPosition{0};
  glm::vec2 lastPosition{0};
  std::weak_ptr<int> hookToken;  // expires when the player drops our hook
};

State& S() {
  static State s;
  return s;
}

bool Live(SceneObject* object) { return object && !object->IsPendingDestroy() && object->activeInHierarchy(); }

template <class Handler>
bool HasHandler(SceneObject* object) {
  for (const auto& c : object->Components()) {
    if (c->enabled() && ComponentCast<Handler>(c.get())) return true;
  }
  return false;
}

// The object itself or its nearest ancestor with an enabled handler of that kind.
template <class Handler>
SceneObject* FindHandler(SceneObject* start) {
  for (SceneObject* o = start; o; o = o->transform()->parent() ? o->transform()->parent()->sceneObject() : nullptr) {
    if (Live(o) && HasHandler<Handler>(o)) return o;
  }
  return nullptr;
}

// Calls `call` on every enabled handler of that kind on `object` (fenced, one by one).
template <class Handler, class Call>
void Execute(SceneObject* object, Call call) {
  if (!Live(object)) return;
  std::vector<Ref<Component>> targets;
  for (const auto& c : object->Components()) {
    if (ComponentCast<Handler>(c.get())) targets.emplace_back(c.get());
  }
  for (auto& ref : targets) {
    Component* c = ref.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    Fence([&] { call(*ComponentCast<Handler>(c)); });
  }
}

struct Placed {
  Graphic* graphic;
  int order;  // its element's draw order
};

void CollectGraphics(SceneObject* object, int parentOrder, std::vector<Placed>& placed) {
  if (object->IsPendingDestroy() || !object->activeSelf()) return;
  const int order = DrawOrderOf(*object, parentOrder);
  for (const auto& c : object->Components()) {
    if (auto* graphic = ComponentCast<Graphic>(c.get())) placed.push_back({graphic, order});
  }
  for (Transform* child : object->transform()->Children()) CollectGraphics(child->sceneObject(), order, placed);
}

// The graphics of the active objects in draw order (drawn first first: by draw order, then scene and
// hierarchy order), kept until the scenes change, so a hit test walks no hierarchy while nothing changes.
const std::vector<Graphic*>& GraphicsInDrawOrder() {
  static std::uint64_t madeAt = 0;
  static std::vector<Graphic*> graphics;
  if (madeAt != SceneGeneration::Current()) {
    std::vector<Placed> placed;
    for (Scene* scene : SceneLoader::Loaded()) {
      for (SceneObject* root : scene->GetRootSceneObjects()) CollectGraphics(root, 0, placed);
    }
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) { return a.order < b.order; });
    graphics.clear();
    for (const Placed& p : placed) graphics.push_back(p.graphic);
    madeAt = SceneGeneration::Current();
  }
  return graphics;
}

PointerEventData MakeData(glm::vec2 position, SceneObject* under) {
  PointerEventData data;
  data.position = position;
  data.pressPosition = S().pressPosition;
  data.delta = position - S().lastPosition;
  data.pointerEnter = under;
  data.pointerPress = S().press;
  return data;
}

// Leaves what is no longer under the pointer and enters what newly is.
void UpdateHover(SceneObject* under, const PointerEventData& data) {
  std::vector<Ref<SceneObject>> chain;
  for (SceneObject* o = under; o; o = o->transform()->parent() ? o->transform()->parent()->sceneObject() : nullptr) {
    chain.emplace_back(o);
  }
  auto contains = [](const std::vector<Ref<SceneObject>>& list, const Ref<SceneObject>& item) {
    return std::find(list.begin(), list.end(), item) != list.end();
  };
  const auto previous = S().hovered;
  S().hovered = chain;
  for (const auto& old : previous) {
    if (old && !contains(chain, old)) Execute<IPointerExitHandler>(old.get(), [&](auto& h) { h.OnPointerExit(data); });
  }
  for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
    if (*it && !contains(previous, *it)) Execute<IPointerEnterHandler>(it->get(), [&](auto& h) { h.OnPointerEnter(data); });
  }
}

void Select(SceneObject* object) {
  if (S().selected == Ref<SceneObject>(object)) return;
  Ref<SceneObject> old = S().selected;
  S().selected = object;
  if (SceneObject* o = old.get()) {
    for (Control* s : o->GetAll<Control>()) Fence([&] { s->OnDeselect(); });
  }
  if (object) {
    for (Control* s : object->GetAll<Control>()) {
      if (s->isActiveAndEnabled()) Fence([&] { s->OnSelect(); });
    }
  }
}

// True when a graphic that takes hits at `point` keeps the pointer, wherever it lies among the hits: a
// modal backdrop keeps the press even where another scene's UI is drawn over it.
bool KeepsPointer(glm::vec2 point) {
  for (Graphic* graphic : PointerDispatch::RaycastAll(point)) {
    if (graphic->keepsPointer()) return true;
  }
  return false;
}

void Dispatch() {
  State& s = S();
  // The pointer as sampled, kept presses included: the UI sees every press.
  const InputDetail::State& pointer = InputDetail::Get();
  const glm::vec2 position = pointer.position;
  const bool down = pointer.down;
  const bool up = pointer.up;
  // The held pointer moved (a move queued with the release still counts, before the release).
  const bool dragging = !down && (pointer.held || up) && position != s.lastPosition;
  if (!down && !up && !dragging) {
    s.lastPosition = position;
    return;
  }

  Graphic* hit = PointerDispatch::Raycast(position);
  SceneObject* under = hit ? hit->sceneObject() : nullptr;

  if (down) {
    if (KeepsPointer(position)) InputDetail::KeepPress();
    s.pressPosition = position;
    PointerEventData data = MakeData(position, under);
    UpdateHover(under, data);
    SceneObject* downTarget = FindHandler<IPointerDownHandler>(under);
    s.clickTarget = FindHandler<IPointerClickHandler>(under);
    s.dragTarget = FindHandler<IDragHandler>(under);
    s.press = downTarget ? downTarget : s.clickTarget.get();
    data.pointerPress = s.press;
    if (downTarget) Execute<IPointerDownHandler>(downTarget, [&](auto& h) { h.OnPointerDown(data); });
    Select(FindHandler<Control>(under));
  }
  if (dragging) {
    PointerEventData data = MakeData(position, under);
    UpdateHover(under, data);
    if (SceneObject* target = s.dragTarget.get()) Execute<IDragHandler>(target, [&](auto& h) { h.OnDrag(data); });
  }

  if (up) {
    PointerEventData data = MakeData(position, under);
    if (SceneObject* pressed = s.press.get()) {
      Execute<IPointerUpHandler>(pressed, [&](auto& h) { h.OnPointerUp(data); });
    }
    SceneObject* clickHere = FindHandler<IPointerClickHandler>(under);
    if (clickHere && s.clickTarget.get() == clickHere) {
      Execute<IPointerClickHandler>(clickHere, [&](auto& h) { h.OnPointerClick(data); });
    }
    s.press = nullptr;
    s.clickTarget = nullptr;
    s.dragTarget = nullptr;
    UpdateHover(nullptr, data);
  }
  s.lastPosition = position;
}

}  // namespace

void PointerDispatch::Attach() {
  State& s = S();
  if (!s.hookToken.expired()) return;
  s = State{};
  auto token = std::make_shared<int>(0);
  s.hookToken = token;
  Player::AddHook(LoopStage::Input, [token] { Dispatch(); }, kDispatchOrder);
}

std::vector<Graphic*> PointerDispatch::RaycastAll(glm::vec2 screenPoint) {
  std::vector<Graphic*> hits;
  for (Graphic* graphic : GraphicsInDrawOrder()) {
    if (graphic->Raycast(screenPoint)) hits.push_back(graphic);
  }
  std::reverse(hits.begin(), hits.end());
  return hits;
}

Graphic* PointerDispatch::Raycast(glm::vec2 screenPoint) {
  auto hits = RaycastAll(screenPoint);
  return hits.empty() ? nullptr : hits.front();
}

bool PointerDispatch::IsPointerOverSceneObject() { return Raycast(glm::vec2(Input::mousePosition())) != nullptr; }

SceneObject* PointerDispatch::currentSelectedSceneObject() {
  Attach();
  return S().selected.get();
}

}  // namespace Platform::UI
