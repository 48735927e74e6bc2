/*
 * Reacts to a failed level end, then drives the two buttons through one gate, _isReady. The level
 * end closes the gate and moves CurrentLevel on; OnLevelUnloaded opens it. A click closes it again
 * before acting, so one click leads to one action. Next loads the level already selected, while
 * replay steps CurrentLevel back once the ad has been completed. Delayed callbacks are tied to
 * _alive or held in _waits, because they use the presenter.
 */
#include "Runtime/Game/Component/Fail/FailPresenter.h"

#include <string>
#include <utility>

#include "Platform/Scene/SceneObject.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Events/AdEvents.h"
#include "Runtime/Events/IGEvents.h"
#include "Runtime/Events/PopupEvents.h"
#include "Runtime/Events/SoundEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Extensions/ButtonExtensions.h"
#include "Runtime/Game/Component/Fail/FailView.h"
#include "Runtime/Game/Component/Result/ResultScreenFlow.h"
#include "Runtime/Game/Context/VornContext.h"
#include "Runtime/Utils/TimerUtils.h"
#include "Runtime/Utils/SaturatingMath.h"

namespace Vorn::Game::Component::Fail {

using Context::GameContext;
using Events::LevelEvents;
using Events::VornBus;
using Result::ResultScreenFlow;
using Sound::WhichSound;

namespace {

// An unset button is skipped, so a scene may leave either one out.
void SetShown(const Platform::Ref<Platform::UI::Button>& button, bool shown) {
  if (button) button->sceneObject()->SetActive(shown);
}

}  // namespace

FailPresenter::FailPresenter(FailView& view, std::shared_ptr<IFailService> service)
    : failView(view), failService(std::move(service)) {}

void FailPresenter::Initialize() {
  _disposables.Add(
      Extensions::ButtonExtensions::AddObservableClickEvent(failView.replayBtn.get(), [this] { OnReplayBtnClicked(); }));
  _disposables.Add(
      Extensions::ButtonExtensions::AddObservableClickEvent(failView.nextBtn.get(), [this] { OnNextBtnClicked(); }));
  VornBus::Subscribe(this, &FailPresenter::OnLevelEnd);
  _isReady = false;
}

void FailPresenter::Dispose() {
  // The token ends first: the ad answer and the delayed callbacks capture this and are guarded by
  // it, and they must not act on a presenter being torn down.
  _alive.End();
  _disposables.Dispose();
  _waits.Dispose();
  VornBus::Unsubscribe(this, &FailPresenter::OnLevelEnd);
}

void FailPresenter::OnLevelEnd(const std::shared_ptr<LevelEvents::OnLevelEnd>& message) {
  if (message->Result != LevelEvents::GameResult::Fail) return;
  const float delay = ResultScreenFlow::RaiseShowDelay(*message);
  VornBus::Publish(Events::SoundEvents::PLAY, WhichSound::Fail);
  // Drops what an earlier fail left waiting, such as its delayed next button, which would
  // otherwise appear on this screen too early. Clear, unlike Dispose, lets the collection take new
  // waits.
  _waits.Clear();

  auto& data = Data::DataView::Data();
  // The index is kept before CurrentLevel moves on. Losing level 7 stores 7, marks state 7 as
  // false and leaves CurrentLevel at 8.
  _passedLevelIndex = data.CurrentLevel;
  data.LevelStates[data.CurrentLevel] = false;
  data.CurrentLevel = Utils::SaturatingAdd(data.CurrentLevel, 1);

  SetShown(failView.replayBtn, false);
  SetShown(failView.nextBtn, false);
  _isReady = false;

  // The level just lost is passed, as CurrentLevel already names the next one.
  ResultScreenFlow::OpenAfterDelay(delay, GameContext::Fail, _passedLevelIndex, [this] { OnLevelUnloaded(); }, _waits,
                                   _alive);
}

void FailPresenter::OnLevelUnloaded() {
  _isReady = true;
  SetShown(failView.replayBtn, true);
  // Kept in _waits so that a new level end or Dispose cancels it. Replay is thus the sole choice
  // for the first 3 seconds.
  _waits.Add(Utils::TimerUtils::Delay(3.0f)
                 .OnComplete(_alive.Guard([this] { SetShown(failView.nextBtn, true); }))
                 .ToDisposable());
}

// CurrentLevel is not touched here: OnLevelEnd has already advanced it, so the load request leads
// to the next level.
void FailPresenter::OnNextBtnClicked() {
  if (!_isReady) return;
  _isReady = false;
  Context::VornContext::CreateContext(GameContext::MainMenu);
  VornBus::Publish(Events::PopupEvents::HIDE_POPUP, GameContext::Fail);
  VornBus::Publish(std::make_shared<LevelEvents::OnLevelLoad>());
}

void FailPresenter::OnReplayBtnClicked() {
  if (!_isReady) return;
  // Nothing on this screen acts until the ad has answered.
  _isReady = false;
  auto request = std::make_shared<Events::AdEvents::ShowRewarded>();
  request->SuffixContext = "";
  request->Reward = "replay";
  // The answer may come long after the click, so the callback is guarded by _alive rather than
  // trusting this to exist.
  request->Callback = _alive.Guard([this](const SDK::Ad::RewardedResponse& response) { OnReplayAnswer(response); });
  VornBus::Publish(request);
}

void FailPresenter::OnReplayAnswer(const SDK::Ad::RewardedResponse& response) {
  if (!response.isRewardedCompleted) {
    // Without a completed ad the screen stays open and the buttons work again, so the player can
    // retry or go on.
    _isReady = true;
    VornBus::Publish(Events::IGEvents::SEND_INGAME_NOTI, std::string("TRY AGAIN"));
    return;
  }
  auto& level = Data::DataView::Data().CurrentLevel;
  // Takes back the step made in OnLevelEnd: from 8 to 7, so the load below plays the lost level
  // again. It must come before OnLevelLoad is published.
  level = Utils::SaturatingAdd(level, -1);
  VornBus::Publish(Events::PopupEvents::HIDE_POPUP, GameContext::Fail);
  VornBus::Publish(std::make_shared<LevelEvents::OnLevelLoad>());
}

}  // namespace Vorn::Game::Component::Fail
