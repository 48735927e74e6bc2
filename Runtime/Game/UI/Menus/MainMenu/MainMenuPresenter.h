#pragma once
// The main menu's presenter: binds the settings and balloon buttons, keeps the menu refreshed on every
// level load, and sends the reward balloon wandering about its area for the whole run. A tap on the
// balloon asks for a rewarded ad; a watched one pays 500 gold, flown from the balloon into the counter.

#include <memory>

#include "Platform/DI/EntryPoints.h"
#include "Platform/Rx/Disposable.h"
#include "Platform/Tween/Tween.h"
#include "Runtime/Game/Component/Result/AliveToken.h"
#include "Runtime/Game/UI/Menus/MainMenu/IMainMenuService.h"

namespace Vorn::SDK::Ad {
struct RewardedResponse;
}

namespace Vorn::Game::UI::Menus::MainMenu {

class MainMenuView;

class MainMenuPresenter : public Platform::DI::IDisposable {
 public:
  MainMenuPresenter(MainMenuView& view, std::shared_ptr<IMainMenuService> service);

  /// Binds the buttons, refreshes the menu, shows the remove-ads offer while ads are on, subscribes
  /// the view and starts the balloon.
  void Initialize();
  /// Ends the bindings, the balloon's wandering, a pending ad answer and the subscriptions.
  void Dispose() override;

  void OnSettingButtonClicked();
  /// Asks for the balloon's rewarded ad; ignored while the balloon's last request is unanswered.
  void OnBalloonButtonClicked();

  /// Gold a watched balloon ad pays.
  int BalloonGoldAmount() const { return _balloonGoldAmount; }
  /// True from a balloon tap until its ad has answered.
  bool IsBalloonRequestPending() const { return _isBalloonRequestPending; }
  /// The balloon's current leg.
  const Platform::Tweening::Tween& BalloonTween() const { return _balloonTween; }

  /// The shortest a balloon leg takes, in seconds, so that a point on (or next to) the balloon, which
  /// a zero-size area always gives, still waits before the next one is picked.
  static constexpr float ShortestLegSeconds = 0.5f;

 private:
  void OnBalloonAnswer(const SDK::Ad::RewardedResponse& response);
  /// Picks the next point in the area and tweens the balloon there; on arrival, picks again.
  void MoveBalloon();

  Platform::Rx::CompositeDisposable _disposables;
  MainMenuView& mainMenuView;
  std::shared_ptr<IMainMenuService> mainMenuService;
  int _balloonGoldAmount = 500;
  float _moveSpeed = 50.0f;  // area units a second
  bool _isBalloonRequestPending = false;
  Platform::Tweening::Tween _balloonTween;
  Game::Component::Result::AliveToken _alive;
};

}  // namespace Vorn::Game::UI::Menus::MainMenu
