#pragma once
// Device facts: platform, app version, internet reachability and the installed language.
// Settable, so tests and the sandbox can play another device.

#include <string>

namespace Platform {

enum class Reachability { NotReachable, ViaCarrierDataNetwork, ViaLocalAreaNetwork };

class Device {
 public:
  static std::string platform();  // "Android" by default
  static std::string appVersion();
  static Reachability internetReachability();
  /// Installed system language as its English name ("English", "Arabic", ...).
  static std::string systemLanguage();
  /// The installed interface language as its three-letter ISO 639-2 code ("eng", "rus", ...).
  static std::string interfaceLanguageCode();
  /// Opens a web address (recorded; nothing is opened headless).
  static void OpenURL(const std::string& url);
  static std::string lastOpenedURL();

  static void SetPlatform(const std::string& value);
  static void SetAppVersion(const std::string& value);
  static void SetInternetReachability(Reachability value);
  static void SetSystemLanguage(const std::string& value);
  static void SetInterfaceLanguageCode(const std::string& value);
  static void Reset();
};

}  // namespace Platform
