/*
 * Turns the polled pointer into handler calls on scene objects. Once per input stage Dispatch
 * compares the button and position with the last frame, casts a ray when something changed, and
 * lets Hover and Execute notify the objects concerned. The hovered and pressed objects are
 * remembered between frames as Refs, since either may be destroyed in the meantime. Attach must
 * have run in the current player run for this to happen.
 */
#include "Platform/Input/ColliderPointerEvents.h"

#include <memory>
#include <vector>

#include "Platform/Input/Input.h"
#include "Platform/Log/Fence.h"
#include "Platform/Loop/Player.h"
#include "Platform/Physics/Collider.h"
#include "Platform/Physics/RaycastHit.h"
#include "Platform/Render/Camera.h"
#include "Platform/Scene/ComponentCast.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"

namespace Platform {
namespace {

struct State {
  Ref<SceneObject> hovered;
  Ref<SceneObject> pressed;
  glm::vec2 lastPosition{0};
  int mask = Physics::DefaultRaycastLayers;
  std::weak_ptr<int> hookToken;  // expires when the player drops our hook
};

State& S() {
  static State s;
  return s;
}

bool Live(SceneObject* object) { return object && !object->IsPendingDestroy() && object->activeInHierarchy(); }

// Calls `call` on every enabled handler on `object`, one by one and fenced; a handler destroyed by an
// earlier one is skipped.
template <class Call>
void Execute(SceneObject* object, Call call) {
  if (!Live(object)) return;
  // Targets are collected first because a handler may add or remove components while it runs.
  std::vector<Ref<Component>> targets;
  for (const auto& c : object->Components()) {
    if (ComponentCast<IColliderPointerHandler>(c.get())) targets.emplace_back(c.get());
  }
  for (auto& ref : targets) {
    Component* c = ref.get();
    if (!c || !c->isActiveAndEnabled()) continue;
    Fence([&] { call(*ComponentCast<IColliderPointerHandler>(c)); });
  }
}

void Hover(SceneObject* under) {
  State& s = S();
  if (s.hovered.get() == under) return;
  Ref<SceneObject> old = s.hovered;
  // Stored before the callbacks run, so a handler that throws or changes the scene leaves the new
  // state in place.
  s.hovered = under;
  if (SceneObject* o = old.get()) Execute(o, [](IColliderPointerHandler& h) { h.OnColliderPointerExit(); });
  if (under) Execute(under, [](IColliderPointerHandler& h) { h.OnColliderPointerEnter(); });
}

void Dispatch() {
  State& s = S();
  const glm::vec2 position(Input::mousePosition());
  const bool down = Input::Pressed(0);
  const bool up = Input::Released(0);
  // A move counts only with the button held or just lifted. Pressed at (10, 10), the pointer
  // resting there next frame casts no ray; at (40, 10) it does.
  const bool dragging = !down && (Input::Held(0) || up) && position != s.lastPosition;
  s.lastPosition = position;
  if (!down && !up && !dragging) return;

  SceneObject* under = ColliderPointerEvents::Raycast(position);
  if (down || dragging) Hover(under);
  if (down) {
    s.pressed = under;
    if (under) Execute(under, [](IColliderPointerHandler& h) { h.OnColliderPointerDown(); });
  }
  if (up) {
    // Taken and cleared before the callback, so one press yields at most one release. The release
    // goes to the object pressed, not the one now under the pointer.
    Ref<SceneObject> pressed = s.pressed;
    s.pressed = nullptr;
    if (SceneObject* o = pressed.get()) Execute(o, [](IColliderPointerHandler& h) { h.OnColliderPointerUp(); });
    Hover(nullptr);
  }
}

}  // namespace

void ColliderPointerEvents::Attach() {
  State& s = S();
  if (!s.hookToken.expired()) return;
  // A new player run starts without the old hover, press and mask.
  s = State{};
  auto token = std::make_shared<int>(0);
  s.hookToken = token;
  // The hook holds the only lasting strong reference to the token, so dropping the hook expires
  // hookToken.
  Player::AddHook(LoopStage::Input, [token] { Dispatch(); }, kDispatchOrder);
}

SceneObject* ColliderPointerEvents::Raycast(glm::vec2 screenPoint) {
  Camera* camera = Camera::main();
  if (!camera) return nullptr;
  RaycastHit hit;
  if (!Physics::Raycast(camera->ScreenPointToRay(screenPoint), hit, camera->farClipPlane(), S().mask)) return nullptr;
  Collider* collider = hit.collider();
  return collider ? collider->sceneObject() : nullptr;
}

int ColliderPointerEvents::eventMask() { return S().mask; }

void ColliderPointerEvents::SetEventMask(int layerMask) {
  // Attaching first matters: a later first Attach would reset the state and lose this mask.
  Attach();
  S().mask = layerMask;
}

}  // namespace Platform
