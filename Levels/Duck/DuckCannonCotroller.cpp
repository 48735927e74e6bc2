/*
 * Steers a cannon with a dragged aim mark and fires on release. DragMovement turns the drag into
 * two lerp amounts, RotateCannon maps them to yaw and pitch, and ShootCannon sends the ball along
 * the camera ray through the mark. Init must run first with an aim mark set, or there is no drag
 * movement and the cannon does not turn.
 */
#include "Levels/Duck/DuckCannonCotroller.h"

#include <algorithm>

#include "Platform/Input/Input.h"
#include "Runtime/Events/SoundEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Utils/TimerUtils.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Levels::Duck {

using Events::VornBus;
using Game::Component::Sound::WhichSound;
using Platform::Input;

namespace {

// Maps an amount from 0 to 1 linearly onto the range, clamping anything outside. For the range -30
// to 30, 0.75 gives -30 + 60 * 0.75 = 15, and 1.2 gives 30.
float Angle(const std::array<int, 2>& range, float amount) {
  return static_cast<float>(range[0]) + static_cast<float>(range[1] - range[0]) * std::clamp(amount, 0.0f, 1.0f);
}

}  // namespace

void DuckCannonCotroller::Init() {
  if (!dragObjectTransform) {
    Utils::VornLogger::LogError("DuckCannonCotroller has no aim mark to drag.");
    return;
  }
  dragMovement = std::make_unique<DragMovement>(dragObjectTransform.get(), xRange[0], xRange[1], yRange[0], yRange[1],
                                                interpolationDivider, interpolationSpeed, movementType);
  dragMovement->isInputLocked = false;
}

void DuckCannonCotroller::MyUpdate() {
  // The drag is updated before the input checks, so RotateCannon reads this frame's amounts.
  if (dragMovement) dragMovement->MyUpdate();
  if (Input::Pressed(0)) CheckFirstTouch();
  if (Input::Held(0)) RotateCannon();
  if (Input::Released(0)) ShootCannon();
  if (dragMovement) dragMovement->UpdateInterpolation(interpolationDivider, interpolationSpeed);
}

void DuckCannonCotroller::CheckFirstTouch() { firstTouch.CheckFirstTouch(); }

void DuckCannonCotroller::RotateCannon() {
  if (!dragMovement) return;
  xLerpAmount = dragMovement->GetXLerpAmount();
  yLerpAmount = dragMovement->GetYLerpAmount();
  Platform::Transform* yaw = cannonXTransform.get();
  Platform::Transform* pitch = cannonYTransform.get();
  if (!yaw || !pitch) return;
  // The current angles are read first so that only yaw's y and pitch's x change.
  XRotation = yaw->localEulerAngles();
  YRotation = pitch->localEulerAngles();
  XRotation.y = Angle(cannonXRange, xLerpAmount);
  YRotation.x = Angle(cannonYRange, yLerpAmount);
  yaw->SetLocalEulerAngles(XRotation);
  pitch->SetLocalEulerAngles(YRotation);
}

void DuckCannonCotroller::ShootCannon() {
  if (isCannonShoot) return;
  Platform::Camera* cam = mainCam.get();
  Platform::Transform* aim = dragObjectTransform.get();
  if (!cam || !aim) return;
  VornBus::Publish(Events::SoundEvents::PLAY, WhichSound::ThrowBall);
  // Set only after the camera and aim checks, so a shot that could not be aimed starts no
  // cool-down. Until the delay clears it, further releases are ignored.
  isCannonShoot = true;
  ray = cam->ScreenPointToRay(aim->position());
  // The target is measured from the camera, not the muzzle, so the ball heads for what the mark
  // covers on screen.
  const glm::vec3 target = cam->transform()->position() + ray.direction * kShotDistance;
  if (ballController) ballController->ShootBall(target);
  Bag().Add(Utils::TimerUtils::Delay(kCoolDown)).OnComplete([this] { isCannonShoot = false; });
}

void DuckCannonCotroller::OnMouseInputDown() { CheckFirstTouch(); }

void DuckCannonCotroller::OnMouseInputDrag() { RotateCannon(); }

void DuckCannonCotroller::OnMouseInputUp() { ShootCannon(); }

void DuckCannonCotroller::MyFixedUpdate() {
  if (dragMovement) dragMovement->MyFixedUpdate();
}

}  // namespace Vorn::Game::Levels::Duck
