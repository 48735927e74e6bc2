#pragma once
// Interstitial ads of the ads-mediation stand-in, reached by ad unit id. Load, then Show once ready.
// Reports arrive on the main thread in the order a mediation SDK sends them: a load ends in
// OnLoaded or OnLoadFailed; a show gives OnDisplayed, OnRevenuePaid, (OnClicked,) then OnHidden when
// the ad closes after the sandbox's time on screen, or OnDisplayFailed alone. A shown ad is used up.

#include <string>

#include "Platform/Sdk/Ads/AdRecords.h"
#include "Platform/Sdk/Event.h"

namespace Platform::Sdk::Ads {

class Interstitial {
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
  static inline Event<const std::string&, const AdInfo&> OnHidden;
};

}  // namespace Platform::Sdk::Ads
