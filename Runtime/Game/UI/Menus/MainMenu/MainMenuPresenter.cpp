/*
 * Drives the main menu from start to disposal. Initialize binds the buttons, fills the view,
 * subscribes the view's own handlers to the bus and starts the balloon, whose legs then chain
 * themselves through the tween's completion. A balloon tap publishes an ad request, and its answer
 * comes back through OnBalloonAnswer, which pays the gold. Callbacks that may arrive late are
 * guarded by `_alive`, which Dispose ends.
 */
#include "Runtime/Game/UI/Menus/MainMenu/MainMenuPresenter.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <glm/glm.hpp>

#include "Platform/Random/Random.h"
#include "Platform/Tween/Tweens.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Events/AdEvents.h"
#include "Runtime/Events/IAPEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Extensions/ButtonExtensions.h"
#include "Runtime/Game/Context/VornContext.h"
#include "Runtime/Game/Resource/ResourceManager.h"
#include "Runtime/Game/UI/Menus/MainMenu/MainMenuView.h"
#include "Runtime/Utils/SaturatingMath.h"

namespace Vorn::Game::UI::Menus::MainMenu {

using Context::GameContext;
using Context::VornContext;
using Events::VornBus;
using Extensions::ButtonExtensions;
namespace Tweening = Platform::Tweening;

namespace {

/// The contexts above the bottom of the stack, bottom first.
std::vector<GameContext> Overlays() {
  const std::vector<GameContext>& stack = VornContext::ActiveGameContexts();
  // Without this, begin() + 1 would step past the end of an empty stack. A stack of Inlevel and
  // Success gives just Success, as a copy that later context changes do not touch.
  if (stack.empty()) return {};
  return {stack.begin() + 1, stack.end()};
}

}  // namespace

MainMenuPresenter::MainMenuPresenter(MainMenuView& view, std::shared_ptr<IMainMenuService> service)
    : mainMenuView(view), mainMenuService(std::move(service)) {}

void MainMenuPresenter::Initialize() {
  _disposables.Add(
      ButtonExtensions::AddObservableClickEvent(mainMenuView.settingBtn.get(), [this] { OnSettingButtonClicked(); }));
  _disposables.Add(
      ButtonExtensions::AddObservableClickEvent(mainMenuView.balloonBtn.get(), [this] { OnBalloonButtonClicked(); }));
  // The handler ignores its message, so null is fine; this fills the menu before any level load
  // event has arrived.
  mainMenuView.LoadLevel(nullptr);
  if (mainMenuView.removeAdsObj) mainMenuView.removeAdsObj->SetActive(Data::DataView::Data().IsAdActive);
  if (mainMenuView.balloonGoldAmountTxt) mainMenuView.balloonGoldAmountTxt->SetText(fmt::format("+{}", _balloonGoldAmount));

  VornBus::Subscribe(&mainMenuView, &MainMenuView::OnGetResource);
  VornBus::Subscribe(&mainMenuView, &MainMenuView::LoadLevel);
  VornBus::Subscribe(Events::IAPEvents::ON_NOADS_PURCHASED, &mainMenuView, &MainMenuView::GiveReward);

  MoveBalloon();
}

void MainMenuPresenter::Dispose() {
  // Ended first, so that neither the balloon's arrival nor a late ad answer can start new work
  // during the teardown. The unsubscriptions below mirror those made in Initialize and have to be
  // kept in step with them.
  _alive.End();
  _disposables.Dispose();
  _balloonTween.Kill();
  VornBus::Unsubscribe(&mainMenuView, &MainMenuView::OnGetResource);
  VornBus::Unsubscribe(&mainMenuView, &MainMenuView::LoadLevel);
  VornBus::Unsubscribe(Events::IAPEvents::ON_NOADS_PURCHASED, &mainMenuView, &MainMenuView::GiveReward);
}

void MainMenuPresenter::OnSettingButtonClicked() {
  if (mainMenuService) mainMenuService->OpenSetting();
}

void MainMenuPresenter::OnBalloonButtonClicked() {
  // One request at a time: a second tap before the ad has answered would pay twice.
  if (_isBalloonRequestPending) return;
  // Raised before publishing: if the ad answers during Publish, the answer's reset comes last and
  // the balloon does not stay locked.
  _isBalloonRequestPending = true;
  auto request = std::make_shared<Events::AdEvents::ShowRewarded>();
  request->Reward = "balloon_gold";
  request->Callback = _alive.Guard([this](const SDK::Ad::RewardedResponse& response) { OnBalloonAnswer(response); });
  VornBus::Publish(request);
}

void MainMenuPresenter::OnBalloonAnswer(const SDK::Ad::RewardedResponse& response) {
  // Cleared whatever the outcome, so an ad that was not watched to the end can be asked for again.
  _isBalloonRequestPending = false;
  if (!response.isRewardedCompleted) return;
  // The main menu on the stack lets the coins fly from the balloon at once; the level's context
  // comes back after, with the screens that stood over it (a result screen stays on top).
  const std::vector<GameContext> overlays = Overlays();
  VornContext::CreateContext(GameContext::MainMenu);
  // Has to come between the two context changes: ResourceSenderPresenter flies a gain at once only
  // while MainMenu is on the stack, and would otherwise pile it.
  Resource::ResourceManager::SetGold(Utils::SaturatingAdd(Resource::ResourceManager::Gold(), _balloonGoldAmount));
  VornContext::CreateContext(GameContext::Inlevel);
  for (const GameContext context : overlays) VornContext::CreateContext(context);
}

void MainMenuPresenter::MoveBalloon() {
  Platform::UI::RectTransform* area = mainMenuView.canvasRect.get();
  Platform::UI::RectTransform* balloon = mainMenuView.balloonRect.get();
  if (!area || !balloon) return;
  // The point is picked around the area's centre: a 400 by 200 area gives x from -200 to 200 and y
  // from -100 to 100.
  const glm::vec2 size = area->ScreenRect().size();
  const glm::vec2 target{Platform::Random::Range(-size.x / 2, size.x / 2),
                         Platform::Random::Range(-size.y / 2, size.y / 2)};
  // Time follows distance, so long and short legs move at the same average speed: 200 units take 4
  // s, while 10 units would take 0.2 s and are raised to 0.5 s.
  const float seconds = std::max(glm::distance(balloon->anchoredPosition(), target) / _moveSpeed, ShortestLegSeconds);
  // The tween's callbacks hold this Ref and test it at each use, since the balloon may be gone
  // before the leg ends.
  Platform::Ref<Platform::UI::RectTransform> rect(balloon);
  _balloonTween =
      Tweening::Tweens::To<glm::vec2>(
          rect, [rect] { return rect ? rect->anchoredPosition() : glm::vec2(0.0f); },
          [rect](const glm::vec2& at) {
            if (rect) rect->SetAnchoredPosition(at);
          },
          target, seconds)
          .SetEase(Tweening::Ease::InOutSine)
          .OnComplete(_alive.Guard([this] { MoveBalloon(); }));
}

}  // namespace Vorn::Game::UI::Menus::MainMenu
