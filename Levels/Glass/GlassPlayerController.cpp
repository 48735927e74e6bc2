/*
 * Drives the player through tweens whose completion callbacks choose the next step: a jump ends in
 * a good landing or a fall, and the last tile leads on to the success point. If time runs out in
 * mid-air, a wait holds the forced fall back until a landing clears isPlayerJumping. A landing
 * that decides the level leaves that flag set and cancels the wait, so no forced fall follows it.
 */
#include "Levels/Glass/GlassPlayerController.h"

#include "Levels/Glass/GlassLevelEvents.h"
#include "Platform/Async/CompletionSource.h"
#include "Platform/Async/Delay.h"
#include "Platform/Tween/TransformTweens.h"
#include "Runtime/Events/SoundEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Game::Levels::Glass {

using Events::VornBus;
using ::Vorn::Game::Component::Sound::WhichSound;
namespace Tw = Platform::Tweening;
namespace Async = Platform::Async;

void GlassPlayerController::Init() {
  if (auto* animator = playerAnimator.get()) animator->Play(player_Stand);
  // Tile indexes start at 0, so -2 means no tile has been jumped to yet.
  playerCurrentPlatformID = -2;
  cts = Async::CancellationSource();
  if (!subscribed) {
    subscribed = true;
    VornBus::Subscribe(GlassLevelEvents::TIME_FINISHED, this, &GlassPlayerController::TimeFinished);
  }
}

void GlassPlayerController::PlayerJump(GlassPlatform* tile) {
  // This flag works beside the controller's playerCanJump and refuses a press the controller would
  // still pass on, such as one after a time-out while standing.
  if (!canPlayerJump || !tile) return;
  canPlayerJump = false;
  isPlayerJumping = true;
  currentPlatform = tile;
  const glm::vec3 standPoint = tile->GetGlassStandPoint();
  Bag().Add(Tw::TurnToFace(Model(), standPoint, kLookDuration));
  // The landing callback runs 0.75 s later, so it holds a Ref and looks the tile up again instead
  // of keeping the raw pointer.
  Platform::Ref<GlassPlatform> target(tile);
  Bag().Add(Tw::MoveTo(transform(), standPoint, kJumpDuration).OnComplete([this, target] {
    GlassPlatform* landed = target.get();
    if (!landed) return;
    if (landed->IsGlassCorrect()) {
      LandAnimationSuccess(landed->IsLastGlass());
    } else {
      LandAnimationFail();
    }
  }));
  playerCurrentPlatformID = tile->GetPlatformID();
  if (auto* animator = playerAnimator.get()) animator->Play(player_Jump);
}

void GlassPlayerController::LandAnimationSuccess(bool isLastGlass) {
  PlaySound(WhichSound::GlassJumpSound);
  if (auto* particles = jumpParticle.get()) particles->Play();
  Bag().Add(Tw::LocalRotateTo(Model(), glm::vec3(0.0f), kLookDuration));
  // Once the clock has run out no new jump may start: the pending time-out fall comes next.
  if (!timeFinished) VornBus::Publish(GlassLevelEvents::PLAYER_CAN_JUMP);
  if (isLastGlass) {
    JumpSuccessPlatform();
    return;
  }
  if (!timeFinished) canPlayerJump = true;
  isPlayerJumping = false;
}

void GlassPlayerController::JumpSuccessPlatform() {
  // isPlayerJumping stays true after this landing, so a pending wait would poll on until Dispose.
  // Emptying cts also makes a later time-out cancel its own wait at once.
  CancelWaiting();
  Platform::Transform* model = Model();
  const glm::vec3 target = successPoint ? successPoint->position() : transform()->position();
  // The steps are chained: a 0.15 s turn, then a 0.75 s move, so the dance starts about 0.9 s
  // after landing, while LEVEL_COMPLETED below does not wait for them. Without a success point the
  // player jumps on the spot.
  Bag().Add(Tw::TurnToFace(model, target, kSuccessLookDuration).OnComplete([this, target] {
    Bag().Add(Tw::MoveTo(transform(), target, kJumpDuration).OnComplete([this] { SuccessDance(); }));
    if (auto* animator = playerAnimator.get()) animator->Play(player_Jump);
    Bag().Add(Tw::LocalRotateTo(Model(), glm::vec3(0.0f, 180.0f, 0.0f), kLookDuration));
  }));
  VornBus::Publish(GlassLevelEvents::LEVEL_COMPLETED, true);
}

void GlassPlayerController::SuccessDance() {
  if (auto* animator = playerAnimator.get()) animator->CrossFade(player_Dancing, kCrossFade);
  if (auto* confetti = successConfetti.get()) confetti->Play();
}

void GlassPlayerController::LandAnimationFail() {
  PlaySound(WhichSound::GlassJumpSound);
  CancelWaiting();
  if (auto* particles = jumpParticle.get()) particles->Play();
  if (auto* shards = brokenGlass.get()) shards->SetActive(true);
  GlassPlatform* tile = currentPlatform.get();
  if (tile) tile->GlassFailedJump();
  // Only the model drops, to 10 units below its parent; this object stays at the tile, so a camera
  // following it does not sink.
  Bag().Add(Tw::LocalMoveYTo(Model(), kFallDepth, kFailFallDuration));
  if (auto* animator = playerAnimator.get()) animator->CrossFade(player_Falling, kCrossFade);
  Bag().Add(Tw::LocalRotateTo(Model(), glm::vec3(0.0f), kLookDuration));
  VornBus::Publish(GlassLevelEvents::LEVEL_COMPLETED, false);
  if (auto* shards = brokenGlass.get(); shards && tile) shards->transform()->SetPosition(tile->GetGlassStandPoint());
}

void GlassPlayerController::CancelWaiting() {
  if (!cts || cts->IsCancellationRequested()) return;
  // cts is emptied before Cancel, so code that runs in response finds no source and a repeated
  // call returns at once.
  Async::CancellationSource released = *cts;
  cts.reset();
  released.Cancel();
}

void GlassPlayerController::TimeFinished() {
  timeFinished = true;
  if (!isPlayerJumping) {
    ForcedFall();
    return;
  }
  Async::CancellationToken token;
  if (cts) {
    token = cts->Token();
  } else {
    // The wait's source was already released: the wait is called off at once.
    Async::CancellationSource released;
    released.Cancel();
    token = released.Token();
  }
  // The wait may outlive the player: the condition then stays false, and the continuation checks
  // the Ref again before the fall.
  Platform::Ref<GlassPlayerController> self(this);
  WaitForCondition([self] { return self && !self->isPlayerJumping; }, token)
      .ContinueWith([self](const Async::Task<>& wait) {
        if (wait.IsSucceeded() && self) self->ForcedFall();
      });
}

// Relays the outcome of WaitUntil to a task of its own; a cancelled wait stays cancelled, so the
// success test in TimeFinished skips the fall.
Async::Task<> GlassPlayerController::WaitForCondition(std::function<bool()> condition, Async::CancellationToken token) {
  Async::CompletionSource<> done;
  Async::WaitUntil(std::move(condition), Platform::LoopStage::FrameStep, token)
      .ContinueWith([done](const Async::Task<>& wait) {
        if (wait.IsSucceeded()) {
          done.TrySetResult();
          return;
        }
        if (wait.IsCanceled()) {
          Utils::VornLogger::Log("Waiting was canceled.");
          done.TrySetCanceled();
          return;
        }
        done.TrySetException(wait.Error());
      });
  return done.task();
}

void GlassPlayerController::ForcedFall() {
  canPlayerJump = false;
  VornBus::Publish(GlassLevelEvents::LEVEL_COMPLETED, false);
  if (auto* animator = playerAnimator.get()) animator->CrossFade(player_Falling, kCrossFade);
  Bag().Add(Tw::LocalMoveYTo(Model(), kFallDepth, kForcedFallDuration));
  GlassPlatform* tile = currentPlatform.get();
  // Before the first jump there is no current tile: the player still falls and the loss is
  // reported, but nothing breaks.
  if (!tile) return;
  tile->GlassFailedJump();
  const glm::vec3 standPoint = tile->GetGlassStandPoint();
  if (auto* explosion = platformExplode.get()) {
    explosion->transform()->SetPosition(standPoint);
    explosion->Play();
  }
  if (auto* shards = brokenGlass.get()) {
    shards->transform()->SetPosition(standPoint);
    shards->SetActive(true);
  }
}

void GlassPlayerController::Dispose() {
  if (subscribed) {
    subscribed = false;
    VornBus::Unsubscribe(GlassLevelEvents::TIME_FINISHED, this, &GlassPlayerController::TimeFinished);
  }
  // Ends a wait still in progress, so that it cannot lead to ForcedFall on a disposed player.
  CancelWaiting();
  LevelBehaviour::Dispose();
}

// Without a child the object is its own model, and turns, falls and moves then act on the same
// transform.
Platform::Transform* GlassPlayerController::Model() const {
  Platform::Transform* own = transform();
  return own->childCount() > 0 ? own->GetChild(0) : own;
}

void GlassPlayerController::PlaySound(WhichSound which) { VornBus::Publish(Events::SoundEvents::PLAY, which); }

}  // namespace Vorn::Game::Levels::Glass
