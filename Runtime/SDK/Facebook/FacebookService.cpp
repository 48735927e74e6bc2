/*
 * Starts the social SDK and stops game time while the SDK hides the game. Initialize either
 * activates at once or leaves that to InitCallback, which runs when the SDK answers. OnHideGame
 * holds the time scale found at the hide until the next show.
 */
#include "Runtime/SDK/Facebook/FacebookService.h"

#include "Platform/Sdk/Social/SocialSdk.h"
#include "Platform/Time/Time.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::SDK::Facebook {

using Platform::Sdk::Social::SocialSdk;

void FacebookService::Initialize() {
  if (SocialSdk::IsInitialized()) {
    Activate();
    return;
  }
  // Both callbacks carry a bare this, so each first checks this weak copy, which expires with the
  // service.
  std::weak_ptr<int> alive = _lifetime;
  SocialSdk::Init(
      [this, alive] {
        if (!alive.expired()) InitCallback();
      },
      [this, alive](bool isGameShown) {
        if (!alive.expired()) OnHideGame(isGameShown);
      });
}

void FacebookService::InitCallback() {
  // The callback brings no result, so success is asked from the SDK again.
  if (!SocialSdk::IsInitialized()) {
    Utils::VornLogger::Log("Failed to Initialize the Facebook SDK");
    return;
  }
  Activate();
}

void FacebookService::Activate() {
  SocialSdk::ActivateApp();
  SocialSdk::SetAdvertiserTrackingEnabled(true);
}

void FacebookService::OnHideGame(bool isGameShown) {
  if (!isGameShown) {
    // A second hide keeps the scale of the first: the game is at 0 by now.
    if (!_timeScaleBeforeHide) _timeScaleBeforeHide = Platform::Time::timeScale();
    Platform::Time::SetTimeScale(0);
    return;
  }
  if (!_timeScaleBeforeHide) return;
  Platform::Time::SetTimeScale(*_timeScaleBeforeHide);
  _timeScaleBeforeHide.reset();
}

}  // namespace Vorn::SDK::Facebook
