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
#include "Platform/Scene/GameObject.h"
#include "Platform/Scene/Ref.h"

namespace Platform {
namespace {

struct State {
  Ref<GameObject> hovered;
  Ref<GameObject> pressed;
  glm::vec2 lastPosition{0};
  int mask = Physics::DefaultRaycastLayers;
  std::weak_ptr<int> hookToken;  // expires when the player drops our hook
};

State& S() {
  static State s;
  return s;
}

bool Live(GameObject* object) { return object && !object->IsPendingDestroy() && object->activeInHierarchy(); }

// Calls `call` on every enabled handler on `object`, one by one and fenced; a handler destroyed by an
// earlier one is skipped.
template <class Call>
void Execute(GameObject* object, Call call) {
  if (!Live(object)) return;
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

void Hover(GameObject* under) {
  State& s = S();
  if (s.hovered.get() == under) return;
  Ref<GameObject> old = s.hovered;
  s.hovered = under;
  if (GameObject* o = old.get()) Execute(o, [](IColliderPointerHandler& h) { h.OnColliderPointerExit(); });
  if (under) Execute(under, [](IColliderPointerHandler& h) { h.OnColliderPointerEnter(); });
}

void Dispatch() {
  State& s = S();
  const glm::vec2 position(Input::mousePosition());
  const bool down = Input::GetMouseButtonDown(0);
  const bool up = Input::GetMouseButtonUp(0);
  const bool dragging = !down && (Input::GetMouseButton(0) || up) && position != s.lastPosition;
  s.lastPosition = position;
  if (!down && !up && !dragging) return;

  GameObject* under = ColliderPointerEvents::Raycast(position);
  if (down || dragging) Hover(under);
  if (down) {
    s.pressed = under;
    if (under) Execute(under, [](IColliderPointerHandler& h) { h.OnColliderPointerDown(); });
  }
  if (up) {
    Ref<GameObject> pressed = s.pressed;
    s.pressed = nullptr;
    if (GameObject* o = pressed.get()) Execute(o, [](IColliderPointerHandler& h) { h.OnColliderPointerUp(); });
    Hover(nullptr);
  }
}

}  // namespace

void ColliderPointerEvents::Attach() {
  State& s = S();
  if (!s.hookToken.expired()) return;
  s = State{};
  auto token = std::make_shared<int>(0);
  s.hookToken = token;
  Player::AddHook(LoopStage::Input, [token] { Dispatch(); }, kDispatchOrder);
}

GameObject* ColliderPointerEvents::Raycast(glm::vec2 screenPoint) {
  Camera* camera = Camera::main();
  if (!camera) return nullptr;
  RaycastHit hit;
  if (!Physics::Raycast(camera->ScreenPointToRay(screenPoint), hit, camera->farClipPlane(), S().mask)) return nullptr;
  Collider* collider = hit.collider();
  return collider ? collider->gameObject() : nullptr;
}

int ColliderPointerEvents::eventMask() { return S().mask; }

void ColliderPointerEvents::SetEventMask(int layerMask) {
  Attach();
  S().mask = layerMask;
}

}  // namespace Platform
