#pragma once
// The sandbox settings that drive the SDK stand-ins: how fast and how well each outside service
// answers. Read from the resource "Sandbox" (Resources/Sandbox.json) unless a run names another file
// (`vorn --sandbox FILE`); a test sets or patches the settings in code. Every field has a built-in
// default, so a partial file or patch is enough. The stand-ins read the settings when they act, so a
// change takes effect from the next call.

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "Platform/Sdk/SandboxSettings.h"

namespace Platform::Sdk {

class Sandbox {
 public:
  /// Uses the file at `path` for this run in place of the resource; false (and an error line) when it
  /// cannot be read as JSON, in which case the built-in defaults apply. Survives Player::Reset.
  /// An empty path goes back to the resource.
  static bool UseFile(const std::string& path);
  /// Replaces the settings outright (tests). Cleared by Reset and by Player::Reset.
  static void Set(nlohmann::json settings);
  /// Merges `patch` over the current settings (JSON merge patch; tests).
  static void Patch(const nlohmann::json& patch);
  /// Drops what tests set: back to the run's file, or the resource.
  static void Reset();

  /// The settings as they stand.
  static const nlohmann::json& Json();

  static AdsSettings Ads();
  static StoreSettings Store();
  static RemoteConfigSettings RemoteConfig();
  static AttributionSettings Attribution();
  static SocialSettings Social();
  static NotificationSettings Notifications();
  static CloudSettings Cloud();
};

}  // namespace Platform::Sdk
