#pragma once
// Rewarded videos: a request is shown a video when the SDK is ready and one is loaded, and is
// answered exactly once with whether it was watched to the end. A completed video restarts the
// interstitial cool-down. While one video is on screen, further requests are answered at once; one
// whose close does not come within the time-out counts as closed.

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/DI/EntryPoints.h"
#include "Platform/DI/Resolver.h"
#include "Platform/Sdk/Ads/AdRecords.h"
#include "Runtime/SDK/Ad/AdSettings.h"
#include "Runtime/SDK/Ad/CloseWait.h"
#include "Runtime/SDK/Ad/IInterstitialService.h"
#include "Runtime/SDK/Ad/IRewardedService.h"
#include "Runtime/SDK/Ad/SdkHooks.h"

namespace Vorn::SDK::Ad {

class RewardedService : public IRewardedService, public Platform::DI::IDisposable {
 public:
  /// The toast shown when a video is asked for and none is loaded.
  static constexpr const char* kNotLoadedToast = "Ad is not loaded yet. Try Again.";

  /// A shown video whose close has not come within `closeTimeoutSeconds` of real time counts as closed.
  explicit RewardedService(std::shared_ptr<IInterstitialService> interstitialService,
                           double closeTimeoutSeconds = AdSettings::Get().ShownAdCloseTimeoutSeconds);
  explicit RewardedService(Platform::DI::Resolver& resolver);

  void Initialize(const std::string& unit_id) override;
  void LoadRewarded() override;
  void ShowRewarded(const std::optional<std::string>& context, const std::string& reward,
                    std::function<void(const RewardedResponse&)> callback, bool isInitialized) override;

  /// Counts a failed load (`attemptCount` not 0) and loads again at the third; 0 resets the count.
  void OnRewardedFailCallback(int attemptCount);

  /// True while a shown video's request waits for its answer.
  bool HasPendingRequest() const { return static_cast<bool>(_rewardedCallback); }

  /// Unhooks the SDK's reports; a request still waiting is dropped unanswered.
  void Dispose() override;

 private:
  /// A fresh not-completed answer for a request that gets no video.
  static RewardedResponse FailResponse() { return RewardedResponse{false, -1}; }

  void OnLoaded();
  void OnLoadFailed();
  void OnClicked(const Platform::Sdk::Ads::AdInfo& ad);
  void OnDisplayed(const Platform::Sdk::Ads::AdInfo& ad);
  void OnDisplayFailed(const Platform::Sdk::Ads::ErrorInfo& error, const Platform::Sdk::Ads::AdInfo& ad);
  void OnReceivedReward(const Platform::Sdk::Ads::AdInfo& ad);
  void OnHidden(const Platform::Sdk::Ads::AdInfo& ad);
  void OnRevenuePaid(const Platform::Sdk::Ads::AdInfo& ad);
  void AfterClose();
  void OnCloseTimedOut();
  std::optional<std::string> Context() const;

  std::shared_ptr<IInterstitialService> _interstitialService;
  std::string _rewardedUnitId;
  const std::string _suffixStaticContext = "-";
  std::optional<std::string> _suffixContext;
  std::string _reward = "-";
  int _rewardedRetryAttempt = 0;
  std::function<void(const RewardedResponse&)> _rewardedCallback;
  RewardedResponse _rewardedResponse{false, -1};
  CloseWait closeWait_;
  SdkHooks hooks_;
};

}  // namespace Vorn::SDK::Ad
