/*
 * Switches hints, bar and ropes as the level moves from winding to launch, and settles the result.
 * RopeDone opens the timing stage, ReleaseBeyblade fixes the outcome and plays its animation, and
 * a delay then leads to GameSuccess or GameFailed.
 */
#include "Levels/Beyblade/BeybladeGameManager.h"

#include "Runtime/Events/LevelEvents.h"
#include "Runtime/Events/SoundEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Game/Levels/Common/LevelEnd.h"
#include "Runtime/Game/Levels/Common/LevelUI.h"
#include "Runtime/Utils/TimerUtils.h"

using Vorn::Game::Levels::Common::Show;

using Vorn::Events::LevelEvents;
using Vorn::Game::Component::Sound::WhichSound;

void BeybladeGameManager::OnCreated() { Show(barUI, false); }

void BeybladeGameManager::RopeDone() {
  // The input manager calls this on each frame the pointer stays held after the last rope, so
  // these steps must bear repeating.
  Show(ropeTut, false);
  Show(releaseTut, true);
  Show(barUI, true);
  if (barControl) barControl->SetSpeedHash(true);
  if (ropes && beyblade) ropes->transform()->SetParent(beyblade->transform());
}

void BeybladeGameManager::ReleaseBeyblade() {
  released = true;
  Vorn::Events::VornBus::Publish(Vorn::Events::SoundEvents::PLAY, WhichSound::ThrowBall);
  Show(ropes, false);
  Show(releaseTut, false);
  // Read before the bar is stopped and hidden, and captured for the delayed result; an unset bar
  // counts as success.
  const bool success = !(barControl && barControl->cookieCrackStatus);
  if (anim) anim->CrossFade(success ? successAnimHash : failAnimHash, 0.1f);
  if (barControl) barControl->SetSpeedHash(false);
  Show(barUI, false);
  Bag().Add(Vorn::Utils::TimerUtils::Delay(1.0f)).OnComplete([this, success] {
    if (success) {
      Show(confetti, true);
      GameSuccess();
    } else {
      GameFailed();
    }
  });
}

void BeybladeGameManager::GameSuccess() {
  Vorn::Game::Levels::Common::PublishLevelEnd(LevelEvents::GameResult::Success, 0.0f);
}

void BeybladeGameManager::GameFailed() {
  Vorn::Game::Levels::Common::PublishLevelEnd(LevelEvents::GameResult::Fail, 1.0f);
}
