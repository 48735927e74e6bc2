/*
 * Runs the level's throw from taps to result. FrameStep takes each press as the next step: start,
 * fix x, fix z. After the last one it locks input and, following a short delay, Judge compares the
 * marker with the target box and plays the matching hand clip. A hit ends the level; a miss goes
 * to the UI manager, and NextTry resets the state and unlocks input.
 */
#include "Levels/FlippingEnvelope/AimController.h"

#include "Levels/FlippingEnvelope/AimMoveController.h"
#include "Levels/FlippingEnvelope/FlippingEnvelopeGameManager.h"
#include "Levels/FlippingEnvelope/FlippingEnvelopeUIManager.h"
#include "Platform/Input/Input.h"
#include "Platform/Tween/TransformTweens.h"
#include "Runtime/Events/SoundEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Component/Sound/WhichSound.h"
#include "Runtime/Game/Levels/Common/LevelEnd.h"
#include "Runtime/Utils/TimerUtils.h"
#include "Runtime/Utils/VibrationUtils.h"

namespace Vorn::Game::Levels::FlippingEnvelope {

namespace T = Platform::Tweening;
using Events::LevelEvents;
using Utils::TimerUtils;
using Utils::VibrationUtils;

// The resting poses are recorded before play, because NextTry brings the envelope and the marker
// back to them.
void AimController::Start() {
  if (Platform::Transform* envelope = redEnvelope.get()) {
    _redEnvelopePos = envelope->position();
    _redEnvelopeRot = envelope->rotation();
  }
  if (Platform::Transform* aim = aimTransform.get()) _aimTransformFirstPos = aim->position();
}

void AimController::FrameStep() {
  auto* game = FlippingEnvelopeGameManager::instance();
  if (!game || !game->CanIPlay() || !Platform::Input::Pressed(0)) return;
  AimMoveController* sweep = aimMoveController.get();
  // The chain lets one press advance one step only. FirstTouch stays set after a miss, so the next
  // try begins with the choice of x.
  if (!game->FirstTouch()) {
    FirstPress();
  } else if (!_isChooseXPos) {
    _isChooseXPos = true;
    Events::VornBus::Publish(Events::SoundEvents::PLAY, Vorn::Game::Component::Sound::WhichSound::Button);
    VibrationUtils::Vibrate(VibrationUtils::VibrationType::Light);
    if (sweep) {
      // The x sweep loops without end, so it must be killed here or x would keep moving during the
      // z sweep.
      sweep->KillTween(true);
      sweep->StartMoveZ();
    }
  } else if (!_isChooseZPos) {
    _isChooseZPos = true;
    Events::VornBus::Publish(Events::SoundEvents::PLAY, Vorn::Game::Component::Sound::WhichSound::Button);
    // Presses are ignored from here until NextTry allows them again.
    game->SetCanIPlay(false);
    VibrationUtils::Vibrate(VibrationUtils::VibrationType::Light);
    if (sweep) sweep->KillTween(false);
    Bag().Add(TimerUtils::Delay(kJudgeDelay)).OnComplete([this] { Judge(); });
  }
}

void AimController::FirstPress() {
  auto* game = FlippingEnvelopeGameManager::instance();
  game->SetFirstTouch(true);
  if (Platform::Camera* cam = game->cam.get()) {
    Bag().Add(T::MoveTo(cam->transform(), game->camPos, kCameraSeconds));
    Bag().Add(T::RotateTo(cam->transform(), game->camRot, kCameraSeconds));
  }
  if (auto* ui = FlippingEnvelopeUIManager::instance()) {
    if (ui->tapToPlay) ui->tapToPlay->SetActive(false);
    ui->StartTimer();
  }
  if (Platform::Transform* aim = aimTransform.get()) aim->sceneObject()->SetActive(true);
  if (AimMoveController* sweep = aimMoveController.get()) sweep->StartMoveX();
}

bool AimController::IsHit(const glm::vec3& p) const {
  // In each pair y is the lower bound and x the upper: with (2, -1), a p.x of -1 or 2 still hits
  // and 2.1 misses.
  return targetMaxMinX.y <= p.x && p.x <= targetMaxMinX.x && targetMaxMinZ.y <= p.z && p.z <= targetMaxMinZ.x;
}

void AimController::Judge() {
  auto* game = FlippingEnvelopeGameManager::instance();
  Platform::Transform* aim = aimTransform.get();
  if (!game || !aim) return;
  aim->sceneObject()->SetActive(false);
  const bool hit = IsHit(aim->position());
  game->SetIsWin(hit);
  if (Platform::Animator* hand = handAnimator.get()) hand->Play(hit ? "WinAnim" : "LoseAnim");
  if (hit) {
    Bag().Add(TimerUtils::Delay(kParticleDelay)).OnComplete([] {
      auto* manager = FlippingEnvelopeGameManager::instance();
      if (manager && manager->SuccesParticle()) manager->SuccesParticle()->SetActive(true);
    });
  }
  // Both delays count from the judgement: the result follows after 1 s, the particles of a hit
  // after 2 s.
  Bag().Add(TimerUtils::Delay(kResultDelay)).OnComplete([hit] {
    if (hit) {
      Common::PublishLevelEnd(LevelEvents::GameResult::Success, 0.0f);
    } else if (auto* ui = FlippingEnvelopeUIManager::instance()) {
      ui->LoseHeart();
    }
  });
}

void AimController::NextTry() {
  if (Platform::Animator* hand = handAnimator.get()) hand->CrossFade("Idle", kIdleFade);
  if (Platform::Transform* envelope = redEnvelope.get()) {
    Bag().Add(T::MoveTo(envelope, _redEnvelopePos, kEnvelopeBackSeconds));
    Bag().Add(T::RotateToQuaternion(envelope, _redEnvelopeRot, kEnvelopeBackSeconds));
  }
  if (Platform::Transform* aim = aimTransform.get()) {
    aim->sceneObject()->SetActive(true);
    // The marker must be back before StartMoveX, because the sweep starts from where it stands.
    aim->SetPosition(_aimTransformFirstPos);
  }
  if (AimMoveController* sweep = aimMoveController.get()) sweep->StartMoveX();
  _isChooseXPos = false;
  _isChooseZPos = false;
  if (auto* game = FlippingEnvelopeGameManager::instance()) game->SetCanIPlay(true);
}

}  // namespace Vorn::Game::Levels::FlippingEnvelope
