#pragma once
// Inside the ads-mediation stand-in: the state its formats share. Not for the game.

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Platform/Sdk/Ads/AdRecords.h"
#include "Platform/Sdk/SandboxSettings.h"

namespace Platform::Sdk::Ads::Internal {

enum class UnitStatus { Idle, Loading, Ready };

struct FullscreenUnit {
  UnitStatus status = UnitStatus::Idle;
  AdInfo ad;
  int loadDelivery = 0;
};

struct BannerUnit {
  BannerPosition position = BannerPosition::BottomCenter;
  Color background;
  bool visible = false;
  bool loaded = false;
  AdInfo ad;
  int loadDelivery = 0;
};

struct AdsState {
  int generation = 0;  // bumped by Reset, so reports already on their way are dropped
  bool starting = false;
  bool initialized = false;
  std::string sdkKey;
  std::string userId;
  SdkConfiguration configuration;
  std::map<std::string, FullscreenUnit> interstitials;
  std::map<std::string, FullscreenUnit> rewardeds;
  bool fullscreenShowing = false;
  std::string showingFormat;  // "Interstitial" or "Rewarded" while one is on screen
  int closingDelivery = 0;    // the report that closes the ad on screen
  std::map<std::string, BannerUnit> banners;
};

AdsState& State();

/// Hands `report` to the main thread after `seconds`, dropped if the stand-in is reset meanwhile.
int Report(double seconds, std::function<void()> report);

/// A filled ad of `format` for `unit`, as the sandbox describes the format.
AdInfo MakeAd(const std::string& unit, const char* format, const AdFormatSettings& settings);

ErrorInfo MakeError(int code, const std::string& message);

/// Records a report in the call log as it is delivered.
void RecordReport(const char* format, const char* report, const std::string& unit, const std::string& extra = "");

}  // namespace Platform::Sdk::Ads::Internal
