#pragma once
// Settings of the ads layer, read from the resource "Settings/Ads".

#include <string>

namespace Vorn::SDK::Ad {

struct AdSettings {
  /// Seconds (unscaled) to wait for the SDK's ready report before ad requests are heard anyway and
  /// answered without an ad until the SDK is ready.
  double SdkStartTimeoutSeconds = 10.0;
  /// Seconds (real time) a shown interstitial or rewarded video may stay without its close; after
  /// that it counts as closed. Above 0.
  double ShownAdCloseTimeoutSeconds = 60.0;

  /// The values of the resource, read once; these defaults (and an error line) when it is missing or bad.
  static const AdSettings& Get();
  /// Reads the settings from JSON text: fields left out keep their defaults. False, with `out` untouched
  /// and an error text, when the text is not such an object or a field has the wrong type.
  static bool FromJson(const std::string& text, AdSettings& out, std::string& error);
};

}  // namespace Vorn::SDK::Ad
