#pragma once
// The fail screen: on a lost play it records the loss and moves past the level; after the show delay
// and the "level_end" interstitial it opens its popup while the level unloads, then offers replay (a
// rewarded ad that plays the level again) at once and next three seconds later.

#include <memory>

#include "Platform/DI/EntryPoints.h"
#include "Platform/Rx/Disposable.h"
#include "Runtime/Events/LevelEvents.h"
#include "Runtime/Game/Component/Result/AliveToken.h"

namespace Vorn::SDK::Ad {
struct RewardedResponse;
}

namespace Vorn::Game::Component::Fail {

class FailView;
class IFailService;

class FailPresenter : public Platform::DI::IDisposable {
 public:
  FailPresenter(FailView& view, std::shared_ptr<IFailService> service);

  /// Binds the buttons (with the button sound) and subscribes to the level end.
  void Initialize();
  /// Releases the button bindings, the pending waits and the subscription.
  void Dispose() override;

  void OnLevelEnd(const std::shared_ptr<Events::LevelEvents::OnLevelEnd>& message);
  void OnNextBtnClicked();
  void OnReplayBtnClicked();

  /// Buttons act only while this holds.
  bool IsReady() const { return _isReady; }

 private:
  void OnReplayAnswer(const SDK::Ad::RewardedResponse& response);
  void OnLevelUnloaded();

  Platform::Rx::CompositeDisposable _disposables;
  Platform::Rx::CompositeDisposable _waits;
  Result::AliveToken _alive;
  FailView& failView;
  std::shared_ptr<IFailService> failService;
  int _passedLevelIndex = 0;
  bool _isReady = false;
};

}  // namespace Vorn::Game::Component::Fail
