#pragma once
// Base of the ad events: the ad record from the mediation SDK, with the placement context and reward.
#include <memory>
#include <optional>
#include <string>
#include <utility>

namespace Platform::Sdk::Ads {
class AdInfo;
class ErrorInfo;
}  // namespace Platform::Sdk::Ads

namespace Vorn::Events {

class AdBaseClass {
 public:
  explicit AdBaseClass(std::shared_ptr<const Platform::Sdk::Ads::AdInfo> adInfo,
                       std::optional<std::string> context = std::string(), std::string reward = "")
      : context_(std::move(context)), reward_(std::move(reward)), adInfo_(std::move(adInfo)) {}

  /// The request's context: unset (a request that gave none) is not the same as empty text.
  const std::optional<std::string>& Context() const { return context_; }
  const std::string& Reward() const { return reward_; }
  const std::shared_ptr<const Platform::Sdk::Ads::AdInfo>& AdInfo() const { return adInfo_; }

 private:
  std::optional<std::string> context_;
  std::string reward_;
  std::shared_ptr<const Platform::Sdk::Ads::AdInfo> adInfo_;
};

}  // namespace Vorn::Events
