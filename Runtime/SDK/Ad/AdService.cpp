/*
 * Sits between the bus and the three ad format services. Initialize hooks the ready report, arms a
 * time-out and starts the SDK; whichever of the two comes first subscribes to the ad requests.
 * Each request is passed on with _isInitialized, so the format service can answer without an ad
 * while the SDK is not ready. Dispose undoes the hook, the timer and the subscriptions.
 */
#include "Runtime/SDK/Ad/AdService.h"

#include <utility>

#include "Platform/Sdk/Ads/AdsSdk.h"
#include "Runtime/Data/DataView.h"
#include "Runtime/Events/IAPEvents.h"
#include "Runtime/Events/VornBus.h"
#include "Runtime/Utils/TimerUtils.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::SDK::Ad {

using Events::AdEvents;
using Events::IAPEvents;
using Events::VornBus;
using Platform::Sdk::Ads::AdsSdk;

namespace {

// Cuts white space from both ends and keeps it inside. For " ab \n" first is 1 and last is 2, so
// substr(1, 2) gives "ab"; blank text gives an empty string.
std::string Trim(const std::string& text) {
  constexpr const char* kSpace = " \t\n\r\f\v";
  const auto first = text.find_first_not_of(kSpace);
  if (first == std::string::npos) return "";
  const auto last = text.find_last_not_of(kSpace);
  return text.substr(first, last - first + 1);
}

}  // namespace

AdService::AdService(std::shared_ptr<IBannerService> bannerService,
                     std::shared_ptr<IInterstitialService> interstitialService,
                     std::shared_ptr<IRewardedService> rewardedService, AdSettings settings)
    : _bannerService(std::move(bannerService)),
      _interstitialService(std::move(interstitialService)),
      _rewardedService(std::move(rewardedService)),
      settings_(settings) {}

AdService::AdService(Platform::DI::Resolver& resolver)
    : AdService(resolver.Resolve<IBannerService>(), resolver.Resolve<IInterstitialService>(),
                resolver.Resolve<IRewardedService>()) {}

AdService::~AdService() { Dispose(); }

void AdService::Initialize(const std::string& sdkKey, const std::string& bannerUnitId,
                           const std::string& intersititalUnitId, const std::string& rewardedUnitId) {
  // Only the first call counts; later ids are ignored, even after Dispose, as started_ is not
  // reset.
  if (started_) return;
  started_ = true;
  _sdkKey = Trim(sdkKey);
  _bannerUnitId = Trim(bannerUnitId);
  _intersititalUnitId = Trim(intersititalUnitId);
  _rewardedUnitId = Trim(rewardedUnitId);

  // The hook and the time-out are in place before InitializeSdk, so a report raised during that
  // call is not missed.
  readyHook_.Add(AdsSdk::OnInitialized,
                 [this](const Platform::Sdk::Ads::SdkConfiguration& configuration) { OnSdkInitializedEvent(configuration); });
  startTimeout_ = Utils::TimerUtils::Delay(static_cast<float>(settings_.SdkStartTimeoutSeconds),
                                           Utils::FrameStage::FrameUpdate, Utils::TimeKind::UnscaledTime)
                      .OnComplete([this] { OnStartTimedOut(); });
  // The SDK reads its key from its own settings; ours is kept only.
  AdsSdk::InitializeSdk();
}

void AdService::OnSdkInitializedEvent(const Platform::Sdk::Ads::SdkConfiguration&) {
  // A repeated ready report must not set the formats up twice.
  if (ready_) return;
  ready_ = true;
  // Rewarded videos are set up even when ads are off; only the banner and interstitials depend on
  // IsAdActive.
  _rewardedService->Initialize(_rewardedUnitId);
  if (Data::DataView::Data().IsAdActive) {
    _bannerService->Initialize(_bannerUnitId);
    _interstitialService->Initialize(_intersititalUnitId);
    _bannerService->LoadBanner();
    _interstitialService->LoadIntersititial();
  }
  // Subscribing comes before _isInitialized turns true, so requests that waited in the bus are
  // still answered without an ad. After a time-out this call does nothing, and the next line is
  // what lets later requests show ads.
  SetSubscriptions();
  _isInitialized = true;
  if (std::exchange(firstRewardedLoadHeld_, false)) _rewardedService->LoadRewarded();
}

void AdService::OnStartTimedOut() {
  // The timer is not stopped when the SDK reports ready, so it may still fire; being subscribed
  // already makes it harmless.
  if (subscribed_) return;
  Utils::VornLogger::LogWarning("The ads SDK has not reported ready; ad requests are answered without an ad until it does.");
  SetSubscriptions();
}

void AdService::SetSubscriptions() {
  if (subscribed_) return;
  subscribed_ = true;
  VornBus::Subscribe(IAPEvents::ON_NOADS_PURCHASED, this, &AdService::OnNoAdsPurchased);
  VornBus::Subscribe(this, &AdService::OnShowRewarded);
  VornBus::Subscribe(this, &AdService::OnShowInterstitial);
}

void AdService::SetUnSubscriptions() {
  if (!subscribed_) return;
  subscribed_ = false;
  VornBus::Unsubscribe(IAPEvents::ON_NOADS_PURCHASED, this, &AdService::OnNoAdsPurchased);
  VornBus::Unsubscribe(this, &AdService::OnShowRewarded);
  VornBus::Unsubscribe(this, &AdService::OnShowInterstitial);
}

// Early calls only set a flag, so several of them before the SDK is ready lead to a single load.
void AdService::FirstLoadRewarded() {
  if (_isInitialized) {
    _rewardedService->LoadRewarded();
  } else {
    firstRewardedLoadHeld_ = true;
  }
}

void AdService::ShowBanner() { _bannerService->ShowBanner(); }

void AdService::HideBanner() { _bannerService->HideBanner(); }

void AdService::OnLevelEnd(const std::shared_ptr<Events::LevelEvents::OnLevelEnd>& onLevelEnd) {
  // A null message is accepted and becomes a request without a callback.
  _interstitialService->ShowIntersititial(std::string(), "level_end", onLevelEnd ? onLevelEnd->Callback : nullptr,
                                          _isInitialized);
}

// Only the banner needs removing; the interstitial service checks IsAdActive itself at every
// request.
void AdService::OnNoAdsPurchased() { _bannerService->DestroyBanner(); }

void AdService::OnShowRewarded(const std::shared_ptr<AdEvents::ShowRewarded>& message) {
  _rewardedService->ShowRewarded(message->SuffixContext, message->Reward, message->Callback, _isInitialized);
}

void AdService::OnShowInterstitial(const std::shared_ptr<AdEvents::ShowInterstitial>& message) {
  _interstitialService->ShowIntersititial(message->SuffixContext, message->Reward, message->Callback, _isInitialized);
}

// Hook, timer and subscriptions all refer to this object, so they must go before it does. It may
// run twice, as the destructor calls it again: the timer is reset and subscribed_ guards the rest.
void AdService::Dispose() {
  readyHook_.Clear();
  if (startTimeout_) {
    startTimeout_.Dispose();
    startTimeout_ = {};
  }
  SetUnSubscriptions();
}

}  // namespace Vorn::SDK::Ad
