/*
 * Runs the player from standing through jumps to a fall or a win. A danger check calls
 * FreezeTime(true), which starts the danger colour and a short wait that stops time. FrameStep
 * then sees the pointer held, calls FreezeTime(false) to restart time and begins the jump, which
 * the JumpEnd animation event finishes. FrameStep must keep being called at time scale 0, since it
 * is what ends the pause.
 */
#include "Levels/CircleJump/CircleJumpPlayer.h"

#include "Levels/CircleJump/CircleJumpGameManager.h"
#include "Levels/CircleJump/CircleJumpRagdoll.h"
#include "Platform/Input/Input.h"
#include "Platform/Time/Time.h"
#include "Platform/Tween/Tweens.h"
#include "Runtime/Events/SoundEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Utils/TimerUtils.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Levels::ZQ::CircleJump {

using Platform::Animator;
using WhichSound = Vorn::Game::Component::Sound::WhichSound;

CircleJumpPlayer::CircleJumpPlayer()
    : IdleHash(Animator::StringToHash("Idle")),
      JumpHash(Animator::StringToHash("Jump")),
      WinHash(Animator::StringToHash("Win")) {}

void CircleJumpPlayer::Start() {
  CircleJumpRagdoll::Stand(allRbs, lowRagdollColliders, mainCollider, animator);
  TweenColor(normalColor, 0.1f);
}

void CircleJumpPlayer::TweenColor(const Platform::Color& colour, float seconds) {
  if (!hareRenderer) return;
  auto material = hareRenderer->material();
  if (!material) return;
  // The tween may outlive the material, so its callbacks hold it weakly; a strong pointer would
  // keep the material alive as long as the tween.
  std::weak_ptr<Platform::Material> weak = material;
  Bag().Add(Platform::Tweening::Tweens::To<glm::vec4>(
      Platform::Ref<Platform::Object>(hareRenderer.get()),
      [weak] {
        auto m = weak.lock();
        return m ? m->color().ToVec4() : glm::vec4(0);
      },
      [weak](const glm::vec4& value) {
        if (auto m = weak.lock()) m->SetColor(Platform::Color(value));
      },
      colour.ToVec4(), seconds));
}

bool CircleJumpPlayer::PlayOver() const { return _isDead || _hasWon || (gameManager && gameManager->IsEnded()); }

void CircleJumpPlayer::FreezeTime(bool on) {
  TweenColor(dangerColor, 0.5f);
  if (completeTutorial) return;
  if (on) {
    // After the end nothing pauses: the result screen waits on scaled time.
    if (PlayOver()) return;
    if (gameManager) gameManager->SecondTutorail(true);
    // Every danger check that finds the player lands here. One pause is enough: a second wait
    // started before the first pause would fire after the player has held through it and freeze
    // the game for good.
    if (pausePending) return;
    pausePending = true;
    pauseTask = Bag().Add(Utils::TimerUtils::Delay(kPauseDelay).OnComplete([this] {
      pausePending = false;
      if (completeTutorial || PlayOver()) return;
      // FrameStep ignores the pointer while isReady is false, so without this nothing could end
      // the pause.
      isReady = true;
      Platform::Time::SetTimeScale(0);
    }));
  } else {
    // Only a full stop is undone; a time scale other than 0 is left as it is.
    if (Platform::Time::timeScale() == 0) Platform::Time::SetTimeScale(1);
    if (gameManager) gameManager->SecondTutorail(false);
    completeTutorial = true;
  }
}

void CircleJumpPlayer::FrameStep() {
  if (!isReady || !Platform::Input::Held(0) || _isJump || PlayOver()) return;
  if (!completeTutorial) FreezeTime(false);
  Events::VornBus::Publish(Events::SoundEvents::PLAY, WhichSound::Jump);
  // With the main collider off, neither the bar nor a danger sphere finds the standing body until
  // JumpEnd turns it back on.
  if (mainCollider) mainCollider->SetEnabled(false);
  if (animator) animator->CrossFade(JumpHash, 0.1f);
  _isJump = true;
}

void CircleJumpPlayer::JumpEnd() {
  _isJump = false;
  if (animator) animator->CrossFade(IdleHash, 0.1f);
  if (mainCollider) mainCollider->SetEnabled(true);
  if (!_isDead) TweenColor(normalColor, 0.5f);
}

void CircleJumpPlayer::Die() {
  if (_isDead) return;
  Events::VornBus::Publish(Events::SoundEvents::PLAY, WhichSound::Hurt);
  // Set before Loss and Fall, so a repeated contact returns above, and a Win that still follows
  // plays no animation on the fallen body.
  _isDead = true;
  if (gameManager) gameManager->Loss();
  CircleJumpRagdoll::Fall(allRbs, lowRagdollColliders, mainCollider, animator, forceMode, deadForce);
}

void CircleJumpPlayer::Win() {
  _hasWon = true;
  if (!_isDead && animator) animator->CrossFade(WinHash, 0.1f);
  Utils::VornLogger::Log("Win");
}

void CircleJumpPlayer::OnAnimationEvent(const Platform::AnimationEvent& event) {
  if (event.functionName == "JumpEnd") JumpEnd();
}

void CircleJumpPlayer::Dispose() {
  // A level torn down during its pause must not leave the game paused.
  if (!completeTutorial && Platform::Time::timeScale() == 0) Platform::Time::SetTimeScale(1);
  // The wait's callback holds a bare this pointer, so the wait is dropped before the base class is
  // torn down.
  pauseTask.Dispose();
  LevelBehaviour::Dispose();
}

}  // namespace Vorn::Game::Levels::ZQ::CircleJump
