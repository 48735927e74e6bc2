/*
 * At the input stage, `Dispatch` casts one ray to find the ball under the pointer and turns what
 * changed since the previous dispatch into calls on ZQ_Ball. `hovered` and `pressed` carry that
 * state from one dispatch to the next. Activation adds the hook; deactivation removes it and
 * clears both.
 */
#include "Levels/Basketball/BallPointerEvents.h"

#include "Levels/Basketball/ZQ_Ball.h"
#include "Platform/Input/Input.h"
#include "Platform/Loop/Player.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Physics/RaycastHit.h"
#include "Platform/Render/Camera.h"
#include "Platform/Scene/SceneObject.h"

namespace Vorn::Game::Levels::ZQ::Basketball {
namespace {
// After the pointer is sampled and the UI has had its events.
constexpr int kDispatchOrder = 0;
}  // namespace

void BallPointerEvents::OnActivated() {
  if (hook >= 0) return;
  // The hook keeps a Ref rather than a bare `this`, so a call that comes after the component is
  // gone finds it null.
  Platform::Ref<BallPointerEvents> self(this);
  hook = Platform::Player::AddHook(
      Platform::LoopStage::Input,
      [self] {
        if (self) self->Dispatch();
      },
      kDispatchOrder);
}

void BallPointerEvents::OnDeactivated() {
  if (hook >= 0) Platform::Player::RemoveHook(hook);
  hook = -1;
  hovered = nullptr;
  pressed = nullptr;
}

void BallPointerEvents::Dispatch() {
  ZQ_Ball* over = nullptr;
  if (Platform::Camera* camera = Platform::Camera::main()) {
    Platform::RaycastHit hit;
    const Platform::Ray ray = camera->ScreenPointToRay(Platform::Input::mousePosition());
    if (Platform::Physics::Raycast(ray, hit, Platform::Physics::Infinity, Platform::Physics::DefaultRaycastLayers,
                                   Platform::QueryTriggerInteraction::Ignore)) {
      if (Platform::SceneObject* object = hit.sceneObject()) over = object->GetInParent<ZQ_Ball>();
    }
  }

  if (Platform::Input::Pressed(0) && over) {
    pressed = over;
    over->OnPointerDown();
  }
  if (Platform::Input::Released(0) && pressed) {
    ZQ_Ball* ball = pressed.get();
    pressed = nullptr;
    ball->OnPointerUp();
  }
  // This runs after the release: when release and leave fall in one dispatch, a waiting ball has
  // already cleared `_isClick`, so its OnPointerExit calls SetReady(false) instead of
  // SetShoot(true).
  if (hovered.get() != over) {
    // A ball gone back to the pool is no longer under anything.
    ZQ_Ball* left = hovered.get();
    if (left && left->sceneObject()->activeInHierarchy()) left->OnPointerExit();
    hovered = over;
    if (over) over->OnPointerEnter();
  }
}

}  // namespace Vorn::Game::Levels::ZQ::Basketball
