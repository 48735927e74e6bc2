#pragma once
// The ads layer's front: starts the ads-mediation SDK, sets the formats up when it reports ready and
// then hears the game's ad requests on the bus (the no-ads purchase, rewarded and interstitial
// requests). Requests made before that wait in the bus and are answered without an ad when it
// subscribes. If the SDK does not report ready within the start time-out, it subscribes anyway, so
// requests are answered without an ad until the SDK is ready.

#include <memory>
#include <string>

#include "Platform/DI/EntryPoints.h"
#include "Platform/DI/Resolver.h"
#include "Platform/Sdk/Ads/AdRecords.h"
#include "Runtime/Events/AdEvents.h"
#include "Runtime/Events/LevelEvents.h"
#include "Runtime/SDK/Ad/AdSettings.h"
#include "Runtime/SDK/Ad/IAdService.h"
#include "Runtime/SDK/Ad/IBannerService.h"
#include "Runtime/SDK/Ad/IInterstitialService.h"
#include "Runtime/SDK/Ad/IRewardedService.h"
#include "Runtime/SDK/Ad/SdkHooks.h"
#include "Runtime/Utils/DelayTask.h"

namespace Vorn::SDK::Ad {

class AdService : public IAdService, public Platform::DI::IDisposable {
 public:
  AdService(std::shared_ptr<IBannerService> bannerService, std::shared_ptr<IInterstitialService> interstitialService,
            std::shared_ptr<IRewardedService> rewardedService, AdSettings settings = AdSettings::Get());
  /// Takes the three format services from the container.
  explicit AdService(Platform::DI::Resolver& resolver);
  ~AdService() override;

  AdService(const AdService&) = delete;
  AdService& operator=(const AdService&) = delete;

  void Initialize(const std::string& sdkKey, const std::string& bannerUnitId, const std::string& intersititalUnitId,
                  const std::string& rewardedUnitId) override;
  void FirstLoadRewarded() override;

  void ShowBanner();
  void HideBanner();
  /// Asks for a "level_end" interstitial, answered through the message's Callback.
  void OnLevelEnd(const std::shared_ptr<Events::LevelEvents::OnLevelEnd>& onLevelEnd);

  /// True once the SDK has reported ready.
  bool IsInitialized() const { return _isInitialized; }
  /// True once the ad requests are heard (SDK ready, or the start time-out run out).
  bool IsSubscribed() const { return subscribed_; }

  /// Unhooks the ready report, stops the start time-out and stops hearing the bus.
  void Dispose() override;

 private:
  void OnSdkInitializedEvent(const Platform::Sdk::Ads::SdkConfiguration& configuration);
  void OnStartTimedOut();
  void SetSubscriptions();
  void SetUnSubscriptions();

  void OnNoAdsPurchased();
  void OnShowRewarded(const std::shared_ptr<Events::AdEvents::ShowRewarded>& message);
  void OnShowInterstitial(const std::shared_ptr<Events::AdEvents::ShowInterstitial>& message);

  std::shared_ptr<IBannerService> _bannerService;
  std::shared_ptr<IInterstitialService> _interstitialService;
  std::shared_ptr<IRewardedService> _rewardedService;
  AdSettings settings_;

  std::string _sdkKey;
  std::string _bannerUnitId;
  std::string _intersititalUnitId;
  std::string _rewardedUnitId;
  bool _isInitialized = false;

  bool started_ = false;
  bool ready_ = false;
  bool subscribed_ = false;
  bool firstRewardedLoadHeld_ = false;
  SdkHooks readyHook_;
  Utils::DelayTask startTimeout_;
};

}  // namespace Vorn::SDK::Ad
