#pragma once
// Messages of the ad services: what the ads did, and the requests to show one.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>

#include "Runtime/Events/AdBaseClass.h"
#include "Runtime/SDK/Ad/RewardedResponse.h"

namespace Vorn::Events {

struct AdEvents {
  AdEvents() = delete;

  class OnAdClicked : public AdBaseClass {
    using AdBaseClass::AdBaseClass;
  };
  class OnAdRevenuePaid : public AdBaseClass {
    using AdBaseClass::AdBaseClass;
  };
  class OnAdDisplayed : public AdBaseClass {
    using AdBaseClass::AdBaseClass;
  };
  class OnAdHidden : public AdBaseClass {
    using AdBaseClass::AdBaseClass;
  };
  class OnAdReceivedReward : public AdBaseClass {
    using AdBaseClass::AdBaseClass;
  };

  class OnAdDisplayFailed : public AdBaseClass {
   public:
    explicit OnAdDisplayFailed(std::shared_ptr<const Platform::Sdk::Ads::AdInfo> adInfo,
                               std::optional<std::string> context = std::string(),
                               std::string reward = "",
                               std::shared_ptr<const Platform::Sdk::Ads::ErrorInfo> errorInfo = nullptr)
        : AdBaseClass(std::move(adInfo), std::move(context), std::move(reward)), errorInfo_(std::move(errorInfo)) {}

    const std::shared_ptr<const Platform::Sdk::Ads::ErrorInfo>& errorInfo() const { return errorInfo_; }

   private:
    std::shared_ptr<const Platform::Sdk::Ads::ErrorInfo> errorInfo_;
  };

  // Asks for a rewarded ad; answered once through Callback.
  struct ShowRewarded {
    std::optional<std::string> SuffixContext;  // unset and empty are different
    std::string Reward;                        // the placement name
    std::function<void(const SDK::Ad::RewardedResponse&)> Callback;
  };

  // Asks for an interstitial; answered once through Callback.
  struct ShowInterstitial {
    std::optional<std::string> SuffixContext;
    std::string Reward;
    std::function<void()> Callback;
  };
};

}  // namespace Vorn::Events
