/*
 * Runs the doll's red phase as a chain of delays and tweens. ReadyToRed opens the eyes, then
 * searches, then starts the shots and switches the light to red. Each shot goes from ShootPlayer
 * through Aim to Hit, which either takes the next id from the queue or calls EndRedPhase to bring
 * back green. isQueueRunning marks a shot chain under way, and the steps check for the end of the
 * play because it can come during any wait.
 */
#include "Levels/RedGreen/RedGreenBossManager.h"

#include <algorithm>

#include "Levels/RedGreen/RGLLevelDatas.h"
#include "Levels/RedGreen/RGLLevelEvents.h"
#include "Levels/RedGreen/RedGreenAIManager.h"
#include "Levels/RedGreen/RedGreenGameManager.h"
#include "Levels/RedGreen/RedGreenPlayerBehaviour.h"
#include "Platform/Tween/TransformTweens.h"
#include "Platform/Tween/Tweens.h"
#include "Runtime/Events/SoundEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Utils/TimerUtils.h"
#include "Runtime/Utils/VibrationUtils.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Levels::RedGreenLight {

using Component::Sound::WhichSound;
using Events::SoundEvents;
using Events::VornBus;
using Utils::TimerUtils;
using Utils::VibrationUtils;

namespace {
constexpr float kAimDelay = 0.2f;
constexpr float kBeamGrowTime = 0.1f;
constexpr float kBeamLengthPerUnit = 15.75f;
constexpr float kAimMoveTime = 0.19f;
}  // namespace

void RedGreenBossManager::OnCreated() {
  VornBus::Subscribe(RGLLevelEvents::LIGHT_CHANGED, this, &RedGreenBossManager::LightChanged);
  shootQueue.clear();
  shootHistory.clear();
  if (fireLaser) fireLaser->SetLocalScale(kLaserRest);
}

void RedGreenBossManager::OnDestroyed() {
  // The pending tweens and waits capture this, so they are cancelled before the object goes away.
  move.Kill();
  scale.Kill();
  eyeOpen.Dispose();
  search.Dispose();
  shoot.Dispose();
  aim.Dispose();
  VornBus::Unsubscribe(RGLLevelEvents::LIGHT_CHANGED, this, &RedGreenBossManager::LightChanged);
}

// A missing game manager counts as ended, so code that has just seen false here can use
// gameManager without its own null test.
bool RedGreenBossManager::IsEnded() const { return !gameManager || gameManager->IsGameEnded(); }

RedGreenPlayerBehaviour* RedGreenBossManager::Runner(int id, bool complain) const {
  if (id < 0 || id >= static_cast<int>(players.size()) || !players[id]) {
    if (complain) Utils::VornLogger::LogError("Red-green doll: no runner with id " + std::to_string(id));
    return nullptr;
  }
  return players[id].get();
}

void RedGreenBossManager::LightChanged(LightState state) {
  switch (state) {
    case LightState::Green:
      // Arms the fire animation and shot sound again for the next red phase.
      isIdleAnim = true;
      if (anim) {
        anim->CrossFade(idleHash, 0.1f, 0);
        anim->CrossFade(closeEyesHash, 0.1f, 1);
      }
      break;
    case LightState::ReadyToRed:
      if (IsEnded()) return;
      if (anim) anim->CrossFade(openEyesHash, 0.1f, 1);
      eyeOpen.Dispose();
      eyeOpen = TimerUtils::Delay(RGLLevelDatas::OPEN_EYE_DELAY).OnComplete([this] {
        if (IsEnded()) return;
        if (anim) anim->CrossFade(searchAroundHash, 0.1f, 1);
        search.Dispose();
        search = TimerUtils::Delay(RGLLevelDatas::SEARCH_DELAY).OnComplete([this] {
          if (IsEnded()) return;
          // The shots start before red is published. With isQueueRunning already set, an id queued
          // in answer to the red message only joins the queue and does not start a second chain.
          if (!isQueueRunning) {
            // A red phase with nobody to shoot still ends after its hold.
            if (shootQueue.empty()) {
              EndRedPhase(-1);
            } else {
              ShootPlayer();
            }
          }
          gameManager->ChangeLightState(LightState::Red);
        });
      });
      break;
    case LightState::Red:
      break;
  }
}

void RedGreenBossManager::AddToShootQueue(int id) {
  // The history is cleared only in OnCreated, so an id queued in one red phase is ignored in all
  // later ones.
  if (std::find(shootHistory.begin(), shootHistory.end(), id) != shootHistory.end()) return;
  shootHistory.push_back(id);
  shootQueue.push_back(id);
  // Someone caught on red while no shot is under way (the phase's hold, or a red that started with
  // nobody queued) is shot now, not dropped when the light turns green.
  if (!isQueueRunning && gameManager && gameManager->GetLightState() == LightState::Red) ShootPlayer();
}

void RedGreenBossManager::ShootPlayer() {
  if (shootQueue.empty() || !gameManager || !gameManager->IsThatState(GameStates::Play)) return;
  // Cancels a hold left by EndRedPhase; otherwise it would empty the queue and turn the light
  // green in the middle of this shot.
  shoot.Dispose();
  isQueueRunning = true;
  const int id = shootQueue.front();
  shootQueue.pop_front();
  aim.Dispose();
  // A shot takes about 0.2 s here plus 0.19 s of aiming. Three queued runners need some 1.17 s,
  // and green follows after the 0.5 s hold, at about 1.67 s.
  aim = TimerUtils::Delay(kAimDelay).OnComplete([this, id] { Aim(id); });
}

void RedGreenBossManager::Aim(int id) {
  if (IsEnded()) return;
  RedGreenPlayerBehaviour* runner = Runner(id);
  if (!runner) {
    // An unknown id still passes through Hit, so the queue moves on and the phase can end instead
    // of leaving isQueueRunning set.
    Hit(id);
    return;
  }
  const glm::vec3 from = aimTarget ? aimTarget->position() : glm::vec3(0);
  if (fireLaserLook) fireLaserLook->SetSource(0, {runner->transform(), 1.0f});
  if (fireLaser) {
    fireLaser->SetLocalScale(kLaserRest);
    const float distance = glm::distance(fireLaser->position(), runner->transform()->position());
    scale.Kill();
    // The beam's x scale grows with distance: a runner 4 units away gives 15.75 * 4 = 63.
    scale = Platform::Tweening::ScaleXTo(fireLaser.get(), kBeamLengthPerUnit * distance, kBeamGrowTime);
  }
  // Only the first shot after a green plays the fire animation and gun sound; further shots of the
  // phase just move the beam.
  if (isIdleAnim) {
    if (anim) anim->CrossFade(fireHash, 0.01f, 0);
    VornBus::Publish(SoundEvents::PLAY, WhichSound::GunFire);
    VibrationUtils::Vibrate(VibrationUtils::VibrationType::Light);
    isIdleAnim = false;
  }
  if (aimRig) aimRig->SetWeight(1);
  Platform::Ref<RedGreenPlayerBehaviour> target = runner;
  move.Kill();
  // The start point is fixed but the runner's position is read at every update, so the aim follows
  // a moving target.
  move = Platform::Tweening::Tweens::Float(0, 1, kAimMoveTime, [this, from, target](float t) {
           if (aimTarget && target) aimTarget->SetPosition(glm::mix(from, target->transform()->position(), t));
         }).OnComplete([this, id] { Hit(id); });
}

void RedGreenBossManager::Hit(int id) {
  if (IsEnded()) return;
  if (aimRig) aimRig->SetWeight(0);
  if (fireLaser) fireLaser->SetLocalScale(kLaserRest);
  VornBus::Publish(SoundEvents::PLAY, WhichSound::Hurt);
  VibrationUtils::Vibrate(VibrationUtils::VibrationType::Light);
  // Aim has already logged a missing runner, so this lookup stays quiet.
  if (RedGreenPlayerBehaviour* runner = Runner(id, false)) runner->Death();
  if (!shootQueue.empty()) {
    ShootPlayer();
    return;
  }
  isQueueRunning = false;
  if (!IsEnded()) EndRedPhase(id);
}

void RedGreenBossManager::EndRedPhase(int lastShot) {
  shoot.Dispose();
  shoot = TimerUtils::Delay(RGLLevelDatas::SHOOT_DELAY).OnComplete([this, lastShot] {
    shootQueue.clear();
    // Only the last runner shot brings a replacement, and -1 means no one was shot. The newcomer
    // joins the active runners before green is published, so it gets a start delay with the
    // others.
    if (lastShot >= 0 && aiManager) aiManager->SendNewActivePlayer(lastShot);
    if (!IsEnded()) gameManager->ChangeLightState(LightState::Green);
  });
}

}  // namespace Vorn::Game::Levels::RedGreenLight
