/*
 * Loads the start's settings from a JSON resource on first use and keeps them for the life of the
 * program. Get does the loading and logging, FromJson the parsing and checking.
 */
#include "Runtime/SDK/Firebase/FirebaseSettings.h"

#include <cmath>

#include <nlohmann/json.hpp>

#include "Platform/Log/Log.h"
#include "Platform/Storage/Resources.h"

namespace Vorn::SDK::Firebase {

bool FirebaseSettings::FromJson(const std::string& text, FirebaseSettings& out, std::string& error) {
  const auto json = nlohmann::json::parse(text, nullptr, false);
  // Text that fails to parse gives a discarded value, which is no object either, so this check
  // covers both cases.
  if (!json.is_object()) {
    error = "not a JSON object";
    return false;
  }
  // Filled apart from out, so a bad field leaves the caller's settings whole.
  FirebaseSettings read;
  if (const auto it = json.find("StartTimeoutSeconds"); it != json.end()) {
    if (!it->is_number() || !std::isfinite(it->get<double>()) || it->get<double>() < 0) {
      error = "StartTimeoutSeconds is not a number of seconds";
      return false;
    }
    read.StartTimeoutSeconds = it->get<double>();
  }
  out = read;
  return true;
}

const FirebaseSettings& FirebaseSettings::Get() {
  static const FirebaseSettings settings = [] {
    FirebaseSettings loaded;
    // Stands for a missing resource; FromJson replaces it when the text itself is bad.
    std::string error = "not found";
    const auto text = Platform::Resources::LoadText("Settings/RemoteConfig");
    if (!text || !FromJson(*text, loaded, error)) {
      Platform::Log::Error("Could not read the settings Settings/RemoteConfig: " + error);
    }
    return loaded;
  }();
  return settings;
}

}  // namespace Vorn::SDK::Firebase
