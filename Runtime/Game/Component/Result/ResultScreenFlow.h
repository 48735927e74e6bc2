#pragma once
// The road both result screens take after a play: raise the level's show delay, wait it out, ask for
// the "level_end" interstitial, then open the screen's popup while the level scene unloads.

#include <functional>
#include <memory>

#include "Platform/Rx/Disposable.h"
#include "Runtime/Events/LevelEvents.h"
#include "Runtime/Game/Component/Result/AliveToken.h"
#include "Runtime/Game/Context/GameContext.h"

namespace Vorn::Game::Component::Result {

class ResultScreenFlow {
 public:
  ResultScreenFlow() = delete;

  /// The shortest time a result screen waits before it opens.
  static constexpr float kMinShowDelay = 2.0f;

  /// Raises the message's ShowDelay to at least kMinShowDelay, in the shared message so that later
  /// handlers see it raised; returns it.
  static float RaiseShowDelay(Events::LevelEvents::OnLevelEnd& message);

  /// After `delay` seconds (the wait goes into `waits`), publishes the "level_end" interstitial request;
  /// its answer shows the popup `popup` and unloads the level `levelIndex`; `onUnloaded` runs when the
  /// unload has completed. Callbacks do nothing once `token` has ended.
  static void OpenAfterDelay(float delay, Context::GameContext popup, int levelIndex, std::function<void()> onUnloaded,
                             Platform::Rx::CompositeDisposable& waits, const AliveToken& token);
};

}  // namespace Vorn::Game::Component::Result
