#pragma once
// Rewarded ads of the ads-mediation stand-in, reached by ad unit id. As interstitials, and a video
// watched to the end reports OnReceivedReward just before OnHidden; one closed early (sandbox
// "closedEarly") goes straight to OnHidden.

#include <string>

#include "Platform/Sdk/Ads/AdRecords.h"
#include "Platform/Sdk/Event.h"

namespace Platform::Sdk::Ads {

class Rewarded {
 public:
  static void Load(const std::string& adUnitId);
  static bool IsReady(const std::string& adUnitId);
  /// Shows the ready ad; not ready (or another full-screen ad on screen): OnDisplayFailed.
  static void Show(const std::string& adUnitId, const std::string& placement = "", const std::string& customData = "");

  static inline Event<const std::string&, const AdInfo&> OnLoaded;
  static inline Event<const std::string&, const ErrorInfo&> OnLoadFailed;
  static inline Event<const std::string&, const AdInfo&> OnDisplayed;
  static inline Event<const std::string&, const ErrorInfo&, const AdInfo&> OnDisplayFailed;
  static inline Event<const std::string&, const AdInfo&> OnClicked;
  static inline Event<const std::string&, const AdInfo&> OnRevenuePaid;
  static inline Event<const std::string&, const Reward&, const AdInfo&> OnReceivedReward;
  static inline Event<const std::string&, const AdInfo&> OnHidden;
};

}  // namespace Platform::Sdk::Ads
