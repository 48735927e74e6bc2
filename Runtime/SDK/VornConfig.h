#pragma once
// The outside services' settings: SDK keys, ad unit ids and switches. Data only, read from the
// resource "SDK Config File" and read-only for the whole run.

#include <string>

namespace Vorn::SDK {

// X(type, name, construction value), in the order of the data file.
#define VORN_CONFIG_FIELDS(X)                                                            \
  X(bool, isAdMediationAndroid, true)                                                    \
  X(bool, isAdMediationIOS, false)                                                       \
  X(std::string, AdMediationKey, "")                                                     \
  X(std::string, ANDROIDBannerUnitId, "")                                                \
  X(std::string, ANDROIDIntersititialUnitId, "")                                         \
  X(std::string, ANDROIDRewarded_UnitId, "")                                             \
  X(std::string, IOSBannerUnitId, "")                                                    \
  X(std::string, IOSIntersititialUnitId, "")                                             \
  X(std::string, IOSRewarded_UnitId, "")                                                 \
  X(bool, isAppsflyerEnabled, true)                                                      \
  X(std::string, AppsflyerDevKey, "")                                                    \
  X(std::string, AppStoreAppId, "")                                                      \
  X(bool, isFirebaseEnabled, true)                                                       \
  X(bool, isAmplituteEnabled, true)                                                      \
  X(std::string, AmplituteApiKey, "")                                                    \
  X(std::string, AmplituteSecretKey, "")                                                 \
  X(bool, isFacebookEnabled, true)                                                       \
  X(std::string, FacebookAppName, "")                                                    \
  X(std::string, FacebookAppId, "")                                                      \
  X(bool, isExtraAdNetworkAndroid, false)                                                \
  X(bool, isExtraAdNetworkIOS, false)                                                    \
  X(std::string, ExtraAdNetworkAppKey, " ")                                              \
  X(std::string, ExtraAdNetworkAppId, " ")                                               \
  X(bool, isExtraAnalyticsEnabled, false)                                                \
  X(std::string, ExtraAnalyticsGameKey, "")                                              \
  X(std::string, ExtraAnalyticsSecretKey, "")                                            \
  X(std::string, TrackingPermissionText,                                                 \
    "Your data will be used to deliver personalized ads to you.")

class VornConfig {
 public:
#define VORN_CONFIG_FIELD(type, name, value) type name = value;
  VORN_CONFIG_FIELDS(VORN_CONFIG_FIELD)
#undef VORN_CONFIG_FIELD

  /// The privacy-policy address shown with the consent form, shared by every instance.
  static std::string ConsentPrivacyPolicyUrl;

  /// The asset "SDK Config File", read once on first call; its construction values (and an error
  /// line) when the resource is missing or unreadable.
  static const VornConfig& GetInstance();

  /// Reads the asset from JSON text: fields absent from the text keep their construction values.
  /// False, with `out` untouched, when the text is not such an object or a field has the wrong type.
  static bool FromJson(const std::string& text, VornConfig& out, std::string& error);
};

}  // namespace Vorn::SDK
