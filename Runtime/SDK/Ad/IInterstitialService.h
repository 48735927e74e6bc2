#pragma once
// Interstitial ads: the gate that decides whether one may be shown, and the answer to each request.

#include <functional>
#include <optional>
#include <string>

#include "Platform/Time/Clock.h"

namespace Vorn::SDK::Ad {

class IInterstitialService {
 public:
  virtual ~IInterstitialService() = default;
  /// Wall-clock time of the last interstitial close or completed rewarded video (the launch at first).
  virtual Platform::Clock::WallTime LastInterstitial() const = 0;
  virtual void SetLastInterstitial(Platform::Clock::WallTime time) = 0;
  /// Keeps the unit id and hooks the interstitial's reports.
  virtual void Initialize(const std::string& unit_id) = 0;
  virtual void LoadIntersititial() = 0;
  /// Shows an interstitial when the gate allows it; `callback` is run exactly once: when the ad has
  /// closed or failed to display, or at once when none is shown.
  virtual void ShowIntersititial(const std::optional<std::string>& context, const std::string& reward,
                                 std::function<void()> callback, bool isInitialized) = 0;
};

}  // namespace Vorn::SDK::Ad
