#pragma once
// The ads layer as the start-up and the level loop call it: start the mediation SDK, and load the
// first rewarded ad of the run.
#include <string>

namespace Vorn::SDK::Ad {

class IAdService {
 public:
  virtual ~IAdService() = default;
  virtual void Initialize(const std::string& sdkKey, const std::string& bannerUnitId,
                          const std::string& intersititalUnitId, const std::string& rewardedUnitId) = 0;
  virtual void FirstLoadRewarded() = 0;
};

}  // namespace Vorn::SDK::Ad
