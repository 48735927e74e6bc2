#pragma once
// Rewarded videos: shows one on request and tells the requester whether it was watched to the end.

#include <functional>
#include <optional>
#include <string>

#include "Runtime/SDK/Ad/RewardedResponse.h"

namespace Vorn::SDK::Ad {

class IRewardedService {
 public:
  virtual ~IRewardedService() = default;
  /// Keeps the unit id and hooks the rewarded ad's reports.
  virtual void Initialize(const std::string& unit_id) = 0;
  virtual void LoadRewarded() = 0;
  /// Shows a rewarded video when one is ready; `callback` is run exactly once: when the video has
  /// closed (completed or not) or failed to display, or at once, not completed, when none is shown.
  virtual void ShowRewarded(const std::optional<std::string>& context, const std::string& reward,
                            std::function<void(const RewardedResponse&)> callback, bool isInitialized) = 0;
};

}  // namespace Vorn::SDK::Ad
