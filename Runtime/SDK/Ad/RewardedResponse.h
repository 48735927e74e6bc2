#pragma once
// The answer to a rewarded-ad request.

namespace Vorn::SDK::Ad {

struct RewardedResponse {
  bool isRewardedCompleted = false;
  int data = 0;
};

}  // namespace Vorn::SDK::Ad
