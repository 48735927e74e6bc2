#pragma once
// The answer shape of an interstitial request with a payload; requests are answered without one.

#include <any>

namespace Vorn::SDK::Ad {

struct IntersititalResponse {
  bool isIntersititalCompleted = false;
  std::any data;
};

}  // namespace Vorn::SDK::Ad
