/*
 * Runs the win screen from the end of a level to the return to the main menu. OnLevelEnd books the
 * result at once (survivors, passed level, base gold) and schedules the screen; when the flow
 * calls back, the survivor number counts down and the buttons appear in turn. _isReady gates both
 * buttons, _waits holds the pending timers, and the alive token keeps late answers away from a
 * disposed presenter. Next leaves directly, while multiply first asks for a rewarded ad and pays
 * the extra gold if it was completed.
 */
#include "Runtime/Game/Component/Success/SuccessPresenter.h"

#include <algorithm>
#include <string>
#include <tuple>

#include "Platform/Random/Random.h"
#include "Platform/Scene/SceneObject.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Events/AdEvents.h"
#include "Runtime/Events/PopupEvents.h"
#include "Runtime/Events/SoundEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Extensions/ButtonExtensions.h"
#include "Runtime/Game/Component/Result/ResultScreenFlow.h"
#include "Runtime/Game/Component/Success/SuccessView.h"
#include "Runtime/Game/Context/VornContext.h"
#include "Runtime/Game/Resource/ResourceManager.h"
#include "Runtime/Utils/TimerUtils.h"
#include "Runtime/Utils/SaturatingMath.h"

namespace Vorn::Game::Component::Success {

using Context::GameContext;
using Events::LevelEvents;
using Events::VornBus;
using Resource::ResourceManager;
using Result::ResultScreenFlow;
using Sound::WhichSound;
using Utils::TimerUtils;

namespace {

void SetShown(const Platform::Ref<Platform::UI::Button>& button, bool shown) {
  if (button) button->sceneObject()->SetActive(shown);
}

void SetText(const Platform::Ref<Platform::UI::Text>& text, int value) {
  if (text) text->SetText(std::to_string(value));
}

}  // namespace

SuccessPresenter::SuccessPresenter(SuccessView& view) : successView(view) {}

void SuccessPresenter::Initialize() {
  _disposables.Add(Extensions::ButtonExtensions::AddObservableClickEvent(successView.multiplyBtn.get(),
                                                                         [this] { OnMultiplyBtnClicked(); }));
  _disposables.Add(
      Extensions::ButtonExtensions::AddObservableClickEvent(successView.nextBtn.get(), [this] { OnNextBtnClicked(); }));
  VornBus::Subscribe(this, &SuccessPresenter::OnLevelEnd);
  VornBus::Subscribe(this, &SuccessPresenter::OnLevelEndAfterInsterstitial);
  _isReady = false;
}

void SuccessPresenter::Dispose() {
  _alive.End();
  _disposables.Dispose();
  _waits.Dispose();
  VornBus::Unsubscribe(this, &SuccessPresenter::OnLevelEnd);
  VornBus::Unsubscribe(this, &SuccessPresenter::OnLevelEndAfterInsterstitial);
}

void SuccessPresenter::OnLevelEnd(const std::shared_ptr<LevelEvents::OnLevelEnd>& message) {
  // Other results leave before anything is saved and before the waits of an earlier win are
  // cleared.
  if (message->Result != LevelEvents::GameResult::Success) return;
  const float delay = ResultScreenFlow::RaiseShowDelay(*message);
  VornBus::Publish(Events::SoundEvents::PLAY, WhichSound::Success);

  // What is still pending from an earlier win (a count-down step, a button about to show) ends here.
  _waits.Clear();
  _task = {};

  auto& data = Data::DataView::Data();
  // The old count is kept for display before the saved one drops; CountDownSurvivors later closes
  // the gap step by step.
  _currentSurviveCount = data.SurvivorCount;
  ShowSurvivors();
  // A win never brings survivors back, whatever range the scene sets.
  _surviveCount = std::max(Platform::Random::Range(successView.surviveRange - 10, successView.surviveRange + 10), 0);
  // At least one survivor stays. With 5 saved and a loss of 12, the saved count becomes 1 and the
  // screen counts from 5 down to 1.
  data.SurvivorCount = std::max(data.SurvivorCount - _surviveCount, 1);

  _isReady = false;
  _willAddGoldCount = data.SuccessGoldReward;
  // Taken before CurrentLevel moves on, because the flow below is given the level just passed, not
  // the next one.
  _passedLevelIndex = data.CurrentLevel;
  data.LevelStates[data.CurrentLevel] = true;
  data.CurrentLevel = Utils::SaturatingAdd(data.CurrentLevel, 1);

  SetShown(successView.multiplyBtn, false);
  SetShown(successView.nextBtn, false);

  // The base reward is paid here, so leaving with the next button needs no further payment. The
  // multiplied label is only an offer at this point.
  ResourceManager::SetGold(Utils::SaturatingAdd(ResourceManager::Gold(), _willAddGoldCount));
  SetText(successView.goldMulTxt, Utils::SaturatingMultiply(_willAddGoldCount, _multiplier));
  SetText(successView.nextGoldTxt, _willAddGoldCount);

  ResultScreenFlow::OpenAfterDelay(delay, GameContext::Success, _passedLevelIndex, [this] { OnLevelUnloaded(); },
                                   _waits, _alive);
}

void SuccessPresenter::OnLevelEndAfterInsterstitial(
    const std::shared_ptr<LevelEvents::OnLevelEndAfterInterstitial>& message) {}

// Opens the gate, waits a second and starts the count-down; the multiply button follows it, and
// the next button comes two seconds later. Both delays go into _waits, so a new win or Dispose
// cancels them.
void SuccessPresenter::OnLevelUnloaded() {
  _isReady = true;
  _waits.Add(TimerUtils::Delay(1.0f)
                 .OnComplete(_alive.Guard([this] {
                   CountDownSurvivors([this] {
                     SetShown(successView.multiplyBtn, true);
                     _waits.Add(TimerUtils::Delay(2.0f)
                                    .OnComplete(_alive.Guard([this] { SetShown(successView.nextBtn, true); }))
                                    .ToDisposable());
                   });
                 }))
                 .ToDisposable());
}

// Each call schedules a single step, and the timer calls the method again while a gap remains.
// With 100 shown and 98 saved, the steps show 99 and then 98, where onComplete runs. Only the
// shown number changes; the saved one was lowered in OnLevelEnd.
void SuccessPresenter::CountDownSurvivors(std::function<void()> onComplete) {
  // No survivors lost: nothing to count.
  if (Data::DataView::Data().SurvivorCount >= _currentSurviveCount) {
    onComplete();
    return;
  }
  _task = TimerUtils::Delay(successView.decrementalDuration);
  _waits.Add(_task.ToDisposable());
  _task.OnComplete(_alive.Guard([this, onComplete = std::move(onComplete)] {
    // When steps follow each other faster than 0.15 seconds, the sound service drops the surplus
    // requests, while the number still changes at every step.
    VornBus::Publish(Events::SoundEvents::PLAY_SERIES, std::make_tuple(WhichSound::Sayac, 0.15f));
    _currentSurviveCount -= 1;
    ShowSurvivors();
    if (Data::DataView::Data().SurvivorCount < _currentSurviveCount) {
      CountDownSurvivors(onComplete);
      return;
    }
    _task = {};
    onComplete();
  }));
}

void SuccessPresenter::ShowSurvivors() { SetText(successView.numOfSurvivorsTxt, _currentSurviveCount); }

void SuccessPresenter::OnNextBtnClicked() {
  if (!_isReady) return;
  Quit();
}

void SuccessPresenter::OnMultiplyBtnClicked() {
  if (!_isReady) return;
  // Nothing on this screen acts until the ad has answered.
  _isReady = false;
  auto request = std::make_shared<Events::AdEvents::ShowRewarded>();
  request->SuffixContext = "";
  request->Reward = "multiply";
  request->Callback = _alive.Guard([this](const SDK::Ad::RewardedResponse& response) { OnMultiplyAnswer(response); });
  VornBus::Publish(request);
}

void SuccessPresenter::OnMultiplyAnswer(const SDK::Ad::RewardedResponse& response) {
  // An ad that was not completed pays nothing and opens the gate again, so the player can retry or
  // leave.
  if (!response.isRewardedCompleted) {
    _isReady = true;
    return;
  }
  // The base reward was already paid in OnLevelEnd, so only the rest is added. With a reward of 50
  // and a multiplier of 3 this is 50 * 2 = 100, which makes the 150 shown on the label.
  ResourceManager::SetGold(Utils::SaturatingAdd(ResourceManager::Gold(),
                                                Utils::SaturatingMultiply(_willAddGoldCount, _multiplier - 1LL)));
  Quit();
}

void SuccessPresenter::Quit() {
  // Closes the gate before leaving, so another click on either button does not run this sequence
  // again.
  _isReady = false;
  Context::VornContext::CreateContext(GameContext::MainMenu);
  VornBus::Publish(Events::PopupEvents::HIDE_POPUP, GameContext::Success);
  VornBus::Publish(std::make_shared<LevelEvents::OnLevelLoad>());
}

}  // namespace Vorn::Game::Component::Success
