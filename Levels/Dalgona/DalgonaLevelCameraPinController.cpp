/*
 * Drives the cookie level from the pen and camera side in stages: a tap plays the camera intro,
 * phase 1 drags the pen over the biscuit, and phase 2 takes single taps. PhysicsStep moves the pen
 * and casts the rays, and FrameStep uses the results for the camera follow, the fail timer and the
 * vibration. _onAnim locks both steps during camera moves and after a phase 2 tap, while _isEnded
 * lets only the first result through. Bus events switch to phase 2, reopen it for another tap and
 * end the level.
 */
#include "Levels/Dalgona/DalgonaLevelCameraPinController.h"

#include <algorithm>
#include <limits>

#include "Levels/Dalgona/DalgonaLevelEvents.h"
#include "Platform/Input/Input.h"
#include "Platform/Physics/Physics.h"
#include "Platform/Time/Time.h"
#include "Platform/Tween/TransformTweens.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Events/LevelEvents.h"
#include "Runtime/Events/SoundEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Levels/Common/LevelEnd.h"
#include "Runtime/Game/Levels/Common/LevelUI.h"
#include "Runtime/Utils/BubbleWrap.h"
#include "Runtime/Utils/UIUtils.h"
#include "Runtime/Utils/VibrationUtils.h"

namespace Vorn::Game::Levels::DalgonaChallange {

using Common::Show;

using Events::SoundEvents;
using Events::VornBus;
using Game::Component::Sound::WhichSound;
using Platform::Input;
using Platform::Tweening::LocalMoveTo;
using Platform::Tweening::LocalRotateTo;
using Utils::VibrationUtils;

void DalgonaLevelCameraPinController::Start() {
  _penOffset = glm::vec3(0);
  ClearPaint();
  _isStarted = _isPhase2 = _onAnim = false;
  Show(dustParticle, false);
  // Kept in local space, as PhysicsStep subtracts it from the pen's local position to get the
  // camera's offset.
  if (penTransform) _pinStartPos = penTransform->localPosition();
  if (cameraTransform) {
    _camStartPos = cameraTransform->position();
    camStartPosRot.ReSetTransformValues(cameraTransform.get(), true);
  }
  if (penTransform) {
    dragMovement = std::make_unique<Vorn::Game::Component::Drag::DragMovement>(
        penTransform.get(), -0.48f, 0.48f, -0.48f, 0.48f, interDivider, interSpeed,
        Vorn::Game::Component::Drag::DragMovement::MovementType::XY);
  }
  // The fail event runs the same ending as the timer and radius checks in this class.
  Bag().Subscribe(DalgonaLevelEvents::DALGONA_FAIL, this, &DalgonaLevelCameraPinController::OnCountdownEnded);
  Bag().Subscribe(DalgonaLevelEvents::SET_PHASE2, this, &DalgonaLevelCameraPinController::OnSetPhase2);
  Bag().Subscribe(DalgonaLevelEvents::RESUME_PHASE2, this, &DalgonaLevelCameraPinController::OnResumePhase2);
  Bag().Subscribe(DalgonaLevelEvents::DALGONA_SUCCESS, this, &DalgonaLevelCameraPinController::OnDalgonaLevelSuccess);
}

void DalgonaLevelCameraPinController::OnDestroyed() {
  ::BubbleWrap::Execute([this] { Dispose(); });
}

void DalgonaLevelCameraPinController::ClearPaint() {
  if (qmPaintableMeshTexture) qmPaintableMeshTexture->Clear();
}

void DalgonaLevelCameraPinController::FrameStep() {
  if (_onAnim) return;
  if (!_isStarted) {
    if (Input::Pressed(0) && !Utils::UIUtils::IsOverUI()) StartIntro();
    return;
  }
  if (!_isPhase2) {
    if (dragMovement) dragMovement->MyUpdate();
    if (cameraTransform) {
      // The clamp keeps a long frame from overshooting the target: with a followSpeed of 5, a 0.02
      // s frame covers a tenth of the gap, while 0.3 s would give 1.5 and is held at 1.
      const float t = std::clamp(followSpeed * Platform::Time::deltaTime(), 0.0f, 1.0f);
      const glm::vec3 position = cameraTransform->position();
      cameraTransform->SetPosition(position + (_camStartPos + _penOffset - position) * t);
    }
    // Counts unbroken time only: one frame off the wrong area sets the timer back to zero.
    _nonCutTimer = _onNonCutPlace ? _nonCutTimer + Platform::Time::deltaTime() : 0.0f;
    if (_nonCutTimer > failTimeAmount) {
      OnCountdownEnded();
      // Going on could start the carving sound again after the ending has stopped it.
      return;
    }
    if (Input::Pressed(0) && !Utils::UIUtils::IsOverUI()) {
      Show(dustParticle, true);
      VornBus::Publish(SoundEvents::PLAY, WhichSound::CookieCarve);
    }
    if (Input::Held(0)) {
      VibrationUtils::VibrateSeries(
          _onNonCutPlace ? VibrationUtils::VibrationType::Medium : VibrationUtils::VibrationType::Light, 0.3f);
    }
    // Unlike the press, the release is not tested against the UI, so a drag that ends over a
    // button still stops the dust and the sound.
    if (Input::Released(0)) {
      Show(dustParticle, false);
      VornBus::Publish(SoundEvents::STOP, WhichSound::CookieCarve);
    }
    return;
  }
  if (Input::Pressed(0) && !Utils::UIUtils::IsOverUI()) {
    // Further taps are ignored until OnResumePhase2 clears this.
    _onAnim = true;
    if (dalgonaLevelUIPinController) dalgonaLevelUIPinController->SetSpeedHash(false);
    // Without a UI controller the tap counts as not failed.
    const bool failed = dalgonaLevelUIPinController && dalgonaLevelUIPinController->cookieCrackStatus;
    if (dalgonaLevelController) dalgonaLevelController->SetCrack(failed);
  }
}

void DalgonaLevelCameraPinController::StartIntro() {
  _onAnim = true;
  VornBus::Publish(DalgonaLevelEvents::CAMERA_START_ANIM_PLAY);
  if (!cameraTransform) return;
  Bag().Add(LocalMoveTo(cameraTransform.get(), camStartAnimPosRot.Position, 1.0f));
  // This turn lasts 0.1 s longer than the move above, so its completion stands for both and opens
  // phase 1.
  Bag().Add(LocalRotateTo(cameraTransform.get(), camStartAnimPosRot.Rotation, 1.1f)).OnComplete([this] {
    // The level may have ended during the intro; unlocking now would let play go on and start the
    // countdown again.
    if (_isEnded) return;
    _isStarted = true;
    _onAnim = false;
    camCutPosRot.ReSetTransformValues(cameraTransform.get(), true);
    const int index = dalgonaLevelController ? dalgonaLevelController->_currentLevelIndex : 0;
    // A biscuit index beyond the list leaves the camera where the intro put it.
    if (index < static_cast<int>(levelCamStartPos.size())) cameraTransform->SetLocalPosition(levelCamStartPos[index]);
    VornBus::Publish(DalgonaLevelEvents::CAMERA_START_ANIM_END);
    VornBus::Publish(DalgonaLevelEvents::SET_COUNTDOWN, true);
    for (auto& model : startModels) Show(model, false);
  });
}

// Works in phase 1 only. The pen is moved first, so that the offset, the radius check and the rays
// all use its position from this step.
void DalgonaLevelCameraPinController::PhysicsStep() {
  if (_onAnim || !_isStarted || _isPhase2 || !penTransform) return;
  if (dragMovement) dragMovement->MyFixedUpdate();
  _penOffset = penTransform->localPosition() - _pinStartPos;

  const glm::vec3 parentLocal = penTransform->parent() ? penTransform->parent()->localPosition() : glm::vec3(0);
  dist = glm::distance(penTransform->localPosition(), parentLocal);
  if (dist >= maxNeedleMoveRadius) {
    _onAnim = true;
    OnCountdownEnded();
    return;  // a fail step cuts nothing
  }

  _penRay = Platform::Ray(penTransform->position(), glm::normalize(penTransform->up()));
  // Both rays start at the pen and run 15 units along its up axis, differing only in layer mask.
  // This result also feeds the fail timer and the vibration strength in FrameStep.
  _onNonCutPlace = Platform::Physics::Raycast(_penRay.origin, _penRay.direction, 15.0f, faillayerMask);
  // Publishes only when the state flips, so listeners get one event on entering the area and one
  // on leaving it.
  if (_onNonCutPlace != _changeStateHolder) {
    _changeStateHolder = _onNonCutPlace;
    VornBus::Publish(DalgonaLevelEvents::ON_WARNING_AREA, _onNonCutPlace);
  }
  if (Platform::Physics::Raycast(_penRay, _penHit, 15.0f, successLayerMask) && dalgonaLevelController) {
    dalgonaLevelController->SetHitObject(_penHit.collider());
  }
}

void DalgonaLevelCameraPinController::OnSetPhase2() {
  if (_isEnded) return;
  VornBus::Publish(SoundEvents::STOP_ALL);
  VornBus::Publish(SoundEvents::STOP, WhichSound::CookieCarve);
  if (penTransform) penTransform->sceneObject()->SetActive(false);
  Show(lineObject, false);
  Show(biscuitCap, false);
  // Stops pen physics and taps until the camera has reached the crack view.
  _onAnim = true;
  if (!cameraTransform) return;
  Bag().Add(LocalMoveTo(cameraTransform.get(), camCrackPosRot.Position, 0.5f));
  // The longer of the two tweens, 0.55 s against 0.5 s, opens phase 2, so taps count only once the
  // camera is at rest.
  Bag().Add(LocalRotateTo(cameraTransform.get(), camCrackPosRot.Rotation, 0.55f)).OnComplete([this] {
    if (_isEnded) return;
    _isPhase2 = true;
    _onAnim = false;
  });
}

void DalgonaLevelCameraPinController::OnResumePhase2() {
  if (_isEnded) return;
  if (dalgonaLevelUIPinController) dalgonaLevelUIPinController->SetSpeedHash(true);
  Show(tutorial4, false);
  _onAnim = false;
}

void DalgonaLevelCameraPinController::OnDalgonaLevelSuccess() {
  if (_isEnded) return;
  // Set before anything is published, so a fail or success event raised in answer returns at once.
  // The phase handlers and tween callbacks test it too and leave the input lock on.
  _isEnded = true;
  VornBus::Publish(SoundEvents::STOP_ALL);
  VornBus::Publish(DalgonaLevelEvents::SET_COUNTDOWN, false);
  VornBus::Publish(SoundEvents::STOP, WhichSound::CookieCarve);
  ClearPaint();
  _onAnim = true;
  // The next win brings the next biscuit; at the int limit the count starts over at the same next
  // biscuit rather than overflowing.
  int& saved = Data::DataView::Data().DalgonaChallangeLevelIndex;
  if (saved < std::numeric_limits<int>::max()) {
    ++saved;
  } else {
    const int count = dalgonaLevelController ? static_cast<int>(dalgonaLevelController->levelBiscuitDatas.size()) : 0;
    saved = DalgonaLevelController::BiscuitIndex(saved, count) + 1;
  }
  Common::PublishLevelEnd(Events::LevelEvents::GameResult::Success, 0.0f);
}

// Reached from the timer, the needle radius and the fail event; the flag makes the first call the
// only one that counts.
void DalgonaLevelCameraPinController::OnCountdownEnded() {
  if (_isEnded) return;
  _isEnded = true;
  VornBus::Publish(SoundEvents::STOP_ALL);
  _onAnim = true;
  ClearPaint();
  if (penTransform) penTransform->sceneObject()->SetActive(false);
  Show(lineObject, false);
  Show(biscuitCap, false);
  Show(tutorial3, false);
  Show(tutorial4, false);
  Show(myGunner, true);
  VornBus::Publish(SoundEvents::STOP, WhichSound::CookieCarve);
  VornBus::Publish(DalgonaLevelEvents::SET_COUNTDOWN, false);
  // With no camera there is no tween to report the end later, so the fail is published at once.
  if (!cameraTransform) {
    Common::PublishLevelEnd(Events::LevelEvents::GameResult::Fail, 0.0f);
    return;
  }
  // Whatever camera move is still running gives way to the fail move.
  Bag().Add(LocalMoveTo(cameraTransform.get(), camFailPosRot.Position, 1.0f)).OnComplete([] {
    VornBus::Publish(SoundEvents::PLAY, WhichSound::GunFire);
  });
  // Runs 0.1 s longer than the move, so the gunshot at 1.0 s comes before the fail result at 1.1
  // s.
  Bag().Add(LocalRotateTo(cameraTransform.get(), camFailPosRot.Rotation, 1.1f)).OnComplete([] {
    Common::PublishLevelEnd(Events::LevelEvents::GameResult::Fail, 0.0f);
  });
}

}  // namespace Vorn::Game::Levels::DalgonaChallange
