/*
 * Runs the steps from a level's end to its result popup as nested callbacks: the timer asks for
 * the interstitial, and the ad's callback opens the popup and requests the unload. Each stage is
 * guarded by the presenter's token, so ending it stops the chain at the next callback.
 */
#include "Runtime/Game/Component/Result/ResultScreenFlow.h"

#include <algorithm>

#include "Runtime/Events/AdEvents.h"
#include "Runtime/Events/PopupEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Utils/TimerUtils.h"

namespace Vorn::Game::Component::Result {

using Events::LevelEvents;
using Events::VornBus;

float ResultScreenFlow::RaiseShowDelay(LevelEvents::OnLevelEnd& message) {
  // A delay of 0.5 becomes 2.0, while 3.5 stays.
  message.ShowDelay = std::max(message.ShowDelay, kMinShowDelay);
  return message.ShowDelay;
}

void ResultScreenFlow::OpenAfterDelay(float delay, Context::GameContext popup, int levelIndex,
                                      std::function<void()> onUnloaded, Platform::Rx::CompositeDisposable& waits,
                                      const AliveToken& token) {
  // `token` belongs to the presenter; the guard reaches it only while the presenter lives.
  auto openPopup = token.Guard([popup, levelIndex, onUnloaded = std::move(onUnloaded), &token] {
    VornBus::Publish(Events::PopupEvents::SHOW_POPUP, popup);
    auto unload = std::make_shared<LevelEvents::OnLevelJustUnload>();
    unload->levelIndex = levelIndex;
    // Guarded separately, because the presenter may end while the level is still unloading.
    unload->OnCompleteCallback = token.Guard(onUnloaded);
    VornBus::Publish(unload);
  });
  auto askInterstitial = [openPopup = std::move(openPopup)] {
    auto request = std::make_shared<Events::AdEvents::ShowInterstitial>();
    request->Reward = "level_end";
    request->Callback = openPopup;
    VornBus::Publish(request);
  };
  // Disposing `waits` cancels only the timer; later stages rely on the token.
  waits.Add(Utils::TimerUtils::Delay(delay).OnComplete(token.Guard(std::move(askInterstitial))).ToDisposable());
}

}  // namespace Vorn::Game::Component::Result
