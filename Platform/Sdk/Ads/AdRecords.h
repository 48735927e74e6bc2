#pragma once
// The records the ads-mediation stand-in reports with: the ad, an error, a reward, the start result.

#include <string>

namespace Platform::Sdk::Ads {

/// One ad as the mediation reports it.
struct AdInfo {
  std::string adUnitId;
  std::string adFormat;          // "BANNER", "INTER" or "REWARDED"
  std::string networkName;       // the network that filled the ad
  std::string networkPlacement;  // the network's own placement id
  std::string placement;         // what the game passed to Show (empty for loads and banners)
  std::string creativeId;
  double revenue = 0;            // USD for this impression
  std::string revenuePrecision = "exact";
};

/// Why a load or a display failed.
struct ErrorInfo {
  int code = 0;
  std::string message;
  int mediatedNetworkErrorCode = 0;
  std::string mediatedNetworkErrorMessage;
};

/// Error codes the stand-in reports.
namespace ErrorCode {
inline constexpr int NoFill = 204;
inline constexpr int SdkNotInitialized = -5601;
inline constexpr int AdNotReady = -24;
inline constexpr int FullscreenAdAlreadyShowing = -23;
inline constexpr int DisplayFailed = -4205;
}  // namespace ErrorCode

struct Reward {
  std::string label;
  int amount = 0;
};

/// What the SDK reports when its start ends.
struct SdkConfiguration {
  bool isSuccessfullyInitialized = false;
  std::string countryCode;
};

enum class BannerPosition { TopLeft, TopCenter, TopRight, Centered, BottomLeft, BottomCenter, BottomRight };

struct Color {
  float r = 0, g = 0, b = 0, a = 1;
};

}  // namespace Platform::Sdk::Ads
