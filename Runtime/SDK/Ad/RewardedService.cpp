/*
 * Turns one request for a rewarded video into one answer, driven by the reports of the ads SDK.
 * Initialize comes first, since it stores the unit id and hooks the handlers; ShowRewarded then
 * parks the callback, starts the close timer and shows the video. A reward report marks the shared
 * response as completed, and the close or the time-out leads to AfterClose, which hands the
 * response over and loads the next video. The parked callback doubles as the busy flag, so a path
 * that ends a video has to empty it.
 */
#include "Runtime/SDK/Ad/RewardedService.h"

#include <memory>
#include <utility>

#include <fmt/format.h>

#include "Platform/Sdk/Ads/Rewarded.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Events/AdEvents.h"
#include "Runtime/Events/IGEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::SDK::Ad {

using Platform::Sdk::Ads::AdInfo;
using Platform::Sdk::Ads::ErrorInfo;
using Platform::Sdk::Ads::Reward;
using Platform::Sdk::Ads::Rewarded;
using Events::AdEvents;
using Events::VornBus;
using Utils::VornLogger;

namespace {

constexpr int kLoadAttemptsBeforeRetry = 3;

// Calling an empty std::function throws, so a request made without a callback is skipped here.
void Answer(const std::function<void(const RewardedResponse&)>& callback, RewardedResponse response) {
  if (callback) callback(response);
}

std::shared_ptr<const AdInfo> Share(const AdInfo& ad) { return std::make_shared<const AdInfo>(ad); }

}  // namespace

RewardedService::RewardedService(std::shared_ptr<IInterstitialService> interstitialService,
                                 double closeTimeoutSeconds)
    : _interstitialService(std::move(interstitialService)), closeWait_(closeTimeoutSeconds) {}

RewardedService::RewardedService(Platform::DI::Resolver& resolver)
    : RewardedService(resolver.Resolve<IInterstitialService>()) {}

void RewardedService::Initialize(const std::string& unit_id) {
  _rewardedUnitId = unit_id;
  // Clearing first keeps a repeated Initialize from hooking the handlers a second time, which
  // would publish events twice.
  hooks_.Clear();
  hooks_.Add(Rewarded::OnLoaded, [this](const std::string&, const AdInfo&) { OnLoaded(); });
  hooks_.Add(Rewarded::OnLoadFailed, [this](const std::string&, const ErrorInfo&) { OnLoadFailed(); });
  hooks_.Add(Rewarded::OnClicked, [this](const std::string&, const AdInfo& ad) { OnClicked(ad); });
  hooks_.Add(Rewarded::OnDisplayed, [this](const std::string&, const AdInfo& ad) { OnDisplayed(ad); });
  hooks_.Add(Rewarded::OnDisplayFailed,
             [this](const std::string&, const ErrorInfo& error, const AdInfo& ad) { OnDisplayFailed(error, ad); });
  hooks_.Add(Rewarded::OnReceivedReward,
             [this](const std::string&, const Reward&, const AdInfo& ad) { OnReceivedReward(ad); });
  hooks_.Add(Rewarded::OnHidden, [this](const std::string&, const AdInfo& ad) { OnHidden(ad); });
  hooks_.Add(Rewarded::OnRevenuePaid, [this](const std::string&, const AdInfo& ad) { OnRevenuePaid(ad); });
}

void RewardedService::LoadRewarded() { Rewarded::Load(_rewardedUnitId); }

void RewardedService::ShowRewarded(const std::optional<std::string>& context, const std::string& reward,
                                   std::function<void(const RewardedResponse&)> callback, bool isInitialized) {
  // Counts the press itself, so refused requests and those that find no video are counted too.
  ++Data::DataView::Data().PressedRVCount;
  if (!isInitialized) {
    Answer(callback, FailResponse());
    return;
  }
  // One video at a time: the request of the video on screen keeps its answer, response and context.
  if (_rewardedCallback) {
    Answer(callback, FailResponse());
    return;
  }

  _rewardedResponse = FailResponse();
  // Empty text becomes "-", while an unset context stays unset; the two stay distinct in the
  // published events.
  _suffixContext = (context && context->empty()) ? std::optional<std::string>(_suffixStaticContext) : context;
  _reward = reward.empty() ? "-" : reward;

  if (Rewarded::IsReady(_rewardedUnitId)) {
    // An empty callback is replaced by one that does nothing, because the busy check above and
    // HasPendingRequest take a non-empty callback to mean a video on screen.
    _rewardedCallback = callback ? std::move(callback) : [](const RewardedResponse&) {};
    // The wait starts before Show, so a report that arrives during Show already finds it running;
    // OnReceivedReward and OnHidden ignore reports otherwise.
    closeWait_.Start([this] { OnCloseTimedOut(); });
    Rewarded::Show(_rewardedUnitId);
    return;
  }
  VornBus::Publish(Events::IGEvents::SEND_INGAME_NOTI, std::string(kNotLoadedToast));
  Answer(callback, FailResponse());
}

// Only zero or not zero matters in attemptCount: a call with 5 still adds one. The first and
// second failures just count; the third loads and sets the count back to 0.
void RewardedService::OnRewardedFailCallback(int attemptCount) {
  if (attemptCount == 0) {
    _rewardedRetryAttempt = 0;
    return;
  }
  ++_rewardedRetryAttempt;
  if (_rewardedRetryAttempt < kLoadAttemptsBeforeRetry) return;
  LoadRewarded();
  _rewardedRetryAttempt = 0;
}

void RewardedService::OnLoaded() { _rewardedRetryAttempt = 0; }

void RewardedService::OnLoadFailed() { OnRewardedFailCallback(1); }

std::optional<std::string> RewardedService::Context() const { return _suffixContext; }

void RewardedService::OnClicked(const AdInfo& ad) {
  VornBus::Publish(std::make_shared<AdEvents::OnAdClicked>(Share(ad), Context(), _reward));
}

void RewardedService::OnDisplayed(const AdInfo& ad) {
  _rewardedResponse.isRewardedCompleted = false;
  VornBus::Publish(std::make_shared<AdEvents::OnAdDisplayed>(Share(ad), Context(), _reward));
}

void RewardedService::OnDisplayFailed(const ErrorInfo& error, const AdInfo& ad) {
  closeWait_.Stop();
  VornBus::Publish(std::make_shared<AdEvents::OnAdDisplayFailed>(Share(ad), Context(), _reward,
                                                                 std::make_shared<const ErrorInfo>(error)));
  // The callback is moved out before it runs, so a new request made from inside it is not refused
  // as busy. Answer takes the response by value, so that request cannot change it either.
  auto callback = std::exchange(_rewardedCallback, nullptr);
  Answer(callback, _rewardedResponse);
  LoadRewarded();
}

void RewardedService::OnReceivedReward(const AdInfo& ad) {
  if (!closeWait_.IsWaiting()) return;  // the video has already counted as closed, and been answered
  _rewardedResponse.isRewardedCompleted = true;
  VornBus::Publish(std::make_shared<AdEvents::OnAdReceivedReward>(Share(ad), "", ""));
}

void RewardedService::OnHidden(const AdInfo& ad) {
  if (!closeWait_.Stop()) return;  // the close of a video that has already counted as closed
  VornBus::Publish(std::make_shared<AdEvents::OnAdHidden>(Share(ad), "", ""));
  AfterClose();
}

void RewardedService::OnRevenuePaid(const AdInfo& ad) {
  VornBus::Publish(std::make_shared<AdEvents::OnAdRevenuePaid>(Share(ad), "", ""));
}

void RewardedService::AfterClose() {
  // The answer gets its own copy, taken before anything a new request from the answer could change.
  auto callback = std::exchange(_rewardedCallback, nullptr);
  const RewardedResponse response = _rewardedResponse;
  // A video closed early leaves the cool-down as it was. The service may be null, and then no
  // cool-down is restarted.
  if (response.isRewardedCompleted && _interstitialService) {
    _interstitialService->SetLastInterstitial(Platform::Clock::Now());
  }
  _rewardedResponse.isRewardedCompleted = false;
  Answer(callback, response);
  LoadRewarded();
}

void RewardedService::OnCloseTimedOut() {
  VornLogger::LogWarning(fmt::format("The rewarded video has not closed within {} seconds; it counts as closed.",
                                     closeWait_.TimeoutSeconds()));
  // This path publishes no OnAdHidden event; the answer carries whatever reward was reported
  // before the time-out.
  AfterClose();
}

void RewardedService::Dispose() {
  hooks_.Clear();
  closeWait_.Stop();
  _rewardedCallback = nullptr;
}

}  // namespace Vorn::SDK::Ad
