#pragma once
// Banner ads of the ads-mediation stand-in, reached by ad unit id. Create starts loading; a loaded
// banner that is shown counts an impression (OnRevenuePaid, and OnClicked when the sandbox says the
// player taps it). Hide keeps it, Destroy removes it.

#include <string>

#include "Platform/Sdk/Ads/AdRecords.h"
#include "Platform/Sdk/Event.h"

namespace Platform::Sdk::Ads {

class Banner {
 public:
  static void Create(const std::string& adUnitId, BannerPosition position);
  static void SetBackgroundColor(const std::string& adUnitId, Color color);
  static void Show(const std::string& adUnitId);
  static void Hide(const std::string& adUnitId);
  static void Destroy(const std::string& adUnitId);
  /// Loads a fresh banner into an existing one.
  static void Load(const std::string& adUnitId);

  static bool Exists(const std::string& adUnitId);
  static bool IsLoaded(const std::string& adUnitId);
  /// Loaded and shown.
  static bool IsShowing(const std::string& adUnitId);
  static BannerPosition Position(const std::string& adUnitId);
  static Color BackgroundColor(const std::string& adUnitId);

  static inline Event<const std::string&, const AdInfo&> OnLoaded;
  static inline Event<const std::string&, const ErrorInfo&> OnLoadFailed;
  static inline Event<const std::string&, const AdInfo&> OnClicked;
  static inline Event<const std::string&, const AdInfo&> OnRevenuePaid;
};

}  // namespace Platform::Sdk::Ads
