#pragma once
// Interstitials: a request is shown an ad only when the SDK is ready, ads are on, the cool-down since
// the last close (or completed rewarded video) has run out on the wall clock, the current level has
// passed AdsStartsFrom and an ad is ready. Every request is answered exactly once; while one ad is on
// screen, further requests are answered at once; one whose close does not come within the time-out
// counts as closed.

#include <functional>
#include <optional>
#include <string>

#include "Platform/DI/EntryPoints.h"
#include "Platform/Sdk/Ads/AdRecords.h"
#include "Runtime/SDK/Ad/AdSettings.h"
#include "Runtime/SDK/Ad/CloseWait.h"
#include "Runtime/SDK/Ad/IInterstitialService.h"
#include "Runtime/SDK/Ad/SdkHooks.h"

namespace Vorn::SDK::Ad {

class InterstitialService : public IInterstitialService, public Platform::DI::IDisposable {
 public:
  /// The cool-down starts now: the launch counts as the last interstitial. A shown ad whose close has
  /// not come within `closeTimeoutSeconds` of real time counts as closed.
  explicit InterstitialService(double closeTimeoutSeconds = AdSettings::Get().ShownAdCloseTimeoutSeconds);

  Platform::Clock::WallTime LastInterstitial() const override { return _lastInterstitial; }
  void SetLastInterstitial(Platform::Clock::WallTime time) override { _lastInterstitial = time; }

  void Initialize(const std::string& unit_id) override;
  void LoadIntersititial() override;
  void ShowIntersititial(const std::optional<std::string>& context, const std::string& reward,
                         std::function<void()> callback, bool isInitialized) override;

  /// Counts a failed load (`attemptCount` not 0) and loads again at the third; 0 resets the count.
  void OnIntersititialFailCallback(int attemptCount);

  /// True while a shown ad's request waits for its answer.
  bool HasPendingRequest() const { return static_cast<bool>(_interstitialCallback); }

  /// Unhooks the SDK's reports; a request still waiting is dropped unanswered.
  void Dispose() override;

 private:
  void OnLoaded();
  void OnLoadFailed();
  void OnDisplayed(const Platform::Sdk::Ads::AdInfo& ad);
  void OnDisplayFailed(const Platform::Sdk::Ads::ErrorInfo& error, const Platform::Sdk::Ads::AdInfo& ad);
  void OnRevenuePaid(const Platform::Sdk::Ads::AdInfo& ad);
  void OnClicked(const Platform::Sdk::Ads::AdInfo& ad);
  void OnHidden(const Platform::Sdk::Ads::AdInfo& ad);
  void AfterClose();
  void OnCloseTimedOut();
  /// Runs and drops the waiting answer, if any.
  void AnswerPending();
  std::optional<std::string> Context() const;

  int _interstitialRetryAttempt = 0;
  std::string _interstitialUnitId;
  const std::string _suffixStaticContext = "-";
  std::optional<std::string> _suffixContext;
  std::string _reward = "-";
  Platform::Clock::WallTime _lastInterstitial;
  std::function<void()> _interstitialCallback;
  CloseWait closeWait_;
  SdkHooks hooks_;
};

}  // namespace Vorn::SDK::Ad
