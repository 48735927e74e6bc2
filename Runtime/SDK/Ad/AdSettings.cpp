/*
 * Turns the JSON resource into settings that are loaded on first use and then shared. Parsing
 * works on a copy, so one bad field rejects the whole text and leaves the defaults in force.
 */
#include "Runtime/SDK/Ad/AdSettings.h"

#include <nlohmann/json.hpp>

#include "Platform/Log/Log.h"
#include "Platform/Storage/Resources.h"

namespace Vorn::SDK::Ad {
namespace {

constexpr const char* kResource = "Settings/Ads";

AdSettings LoadFromResources() {
  AdSettings settings;
  // Stays as the reason when there is no text, because FromJson then never runs to replace it.
  std::string error = "not found";
  const auto text = Platform::Resources::LoadText(kResource);
  if (!text || !AdSettings::FromJson(*text, settings, error)) {
    Platform::Log::Error(std::string("Could not read the settings ") + kResource + ": " + error);
  }
  return settings;
}

}  // namespace

bool AdSettings::FromJson(const std::string& text, AdSettings& out, std::string& error) {
  // With exceptions turned off, malformed text gives a discarded value, which is not an object and
  // so fails the check below.
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) {
    error = "not a JSON object";
    return false;
  }
  AdSettings read;
  if (const auto it = json.find("SdkStartTimeoutSeconds"); it != json.end()) {
    if (!it->is_number()) {
      error = "SdkStartTimeoutSeconds is not a number";
      return false;
    }
    read.SdkStartTimeoutSeconds = it->get<double>();
  }
  if (const auto it = json.find("ShownAdCloseTimeoutSeconds"); it != json.end()) {
    // Zero is refused as well as negative numbers: {"ShownAdCloseTimeoutSeconds": 0} fails, while
    // {"SdkStartTimeoutSeconds": 5} gives 5 and keeps 60 for the other field.
    if (!it->is_number() || !(it->get<double>() > 0)) {
      error = "ShownAdCloseTimeoutSeconds is not a number above 0";
      return false;
    }
    read.ShownAdCloseTimeoutSeconds = it->get<double>();
  }
  out = read;
  return true;
}

const AdSettings& AdSettings::Get() {
  static const AdSettings settings = LoadFromResources();
  return settings;
}

}  // namespace Vorn::SDK::Ad
