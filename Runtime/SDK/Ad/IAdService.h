#pragma once
// The ads layer's start: brings up the ads-mediation SDK with the unit ids of the three formats, and
// the first rewarded load of the run.

#include <string>

namespace Vorn::SDK::Ad {

class IAdService {
 public:
  virtual ~IAdService() = default;
  /// Starts the SDK and returns at once; the formats are set up and the ad requests heard once the
  /// SDK reports ready.
  virtual void Initialize(const std::string& sdkKey, const std::string& bannerUnitId,
                          const std::string& intersititalUnitId, const std::string& rewardedUnitId) = 0;
  /// Loads the first rewarded ad (held until the SDK is ready when asked earlier).
  virtual void FirstLoadRewarded() = 0;
};

}  // namespace Vorn::SDK::Ad
