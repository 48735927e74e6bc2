#pragma once
// The ads-mediation stand-in's start: configuration (key, user id), the start itself and its ready
// report. The formats live in Banner.h, Interstitial.h and Rewarded.h. Reports arrive on the main
// thread, at the start of a later frame; the sandbox ("ads") decides how the start ends.

#include <optional>
#include <string>
#include <vector>

#include "Platform/Sdk/Ads/AdRecords.h"
#include "Platform/Sdk/Event.h"

namespace Platform::Sdk::Ads {

/// A full-screen ad on screen: while it shows, the game waits for its close.
struct AdOnScreen {
  std::string format;  // "Interstitial" or "Rewarded"
  double secondsLeft = 0;  // unscaled seconds until it closes
};

class AdsSdk {
 public:
  /// The key the SDK starts with; when none is set it takes the sandbox's "sdkKey".
  static void SetSdkKey(const std::string& key);
  static std::string SdkKey();
  static void SetUserId(const std::string& userId);
  static std::string UserId();

  /// Starts the SDK (optionally naming the ad units to prepare). The end of the start is reported
  /// through OnInitialized after the sandbox's "initializeDelay" (never, when it says "never").
  /// A second call while starting or started does nothing.
  static void InitializeSdk(const std::vector<std::string>& adUnitIds = {});
  /// True once the start has been reported successful.
  static bool IsInitialized();
  static SdkConfiguration Configuration();

  /// The full-screen ad showing now, if any, so that a front end can say why the game waits.
  static std::optional<AdOnScreen> Showing();

  /// The start ended (successfully or not, see the configuration).
  static inline Event<const SdkConfiguration&> OnInitialized;

  /// Forgets everything (Player::Reset calls it): not started, no ads, no handlers.
  static void Reset();
};

}  // namespace Platform::Sdk::Ads
