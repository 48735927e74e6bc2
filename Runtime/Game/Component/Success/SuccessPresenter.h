#pragma once
// The win screen: on a won play it pays the reward, moves to the next level and, after the show delay
// and the "level_end" interstitial, opens its popup while the level unloads. Then it counts the
// survivors down and offers multiply (a rewarded ad for twice the reward again) and next.

#include <memory>

#include "Platform/DI/EntryPoints.h"
#include "Platform/Rx/Disposable.h"
#include "Runtime/Events/LevelEvents.h"
#include "Runtime/Game/Component/Result/AliveToken.h"
#include "Runtime/Utils/DelayTask.h"

namespace Vorn::SDK::Ad {
struct RewardedResponse;
}

namespace Vorn::Game::Component::Success {

class SuccessView;

class SuccessPresenter : public Platform::DI::IDisposable {
 public:
  explicit SuccessPresenter(SuccessView& view);

  /// Binds the buttons (with the button sound) and subscribes to the level end.
  void Initialize();
  /// Releases the button bindings, the pending waits and the subscriptions.
  void Dispose() override;

  void OnLevelEnd(const std::shared_ptr<Events::LevelEvents::OnLevelEnd>& message);
  /// Nothing publishes this message; the screen does nothing on it.
  void OnLevelEndAfterInsterstitial(const std::shared_ptr<Events::LevelEvents::OnLevelEndAfterInterstitial>& message);
  void OnNextBtnClicked();
  void OnMultiplyBtnClicked();

  /// Buttons act only while this holds.
  bool IsReady() const { return _isReady; }

 private:
  void OnMultiplyAnswer(const SDK::Ad::RewardedResponse& response);
  void OnLevelUnloaded();
  void CountDownSurvivors(std::function<void()> onComplete);
  void ShowSurvivors();
  void Quit();

  Platform::Rx::CompositeDisposable _disposables;
  Platform::Rx::CompositeDisposable _waits;
  Result::AliveToken _alive;
  SuccessView& successView;
  bool _isReady = false;
  int _passedLevelIndex = 0;
  int _willAddGoldCount = 0;
  int _multiplier = 3;
  Utils::DelayTask _task;
  int _surviveCount = 0;
  int _currentSurviveCount = 0;
};

}  // namespace Vorn::Game::Component::Success
