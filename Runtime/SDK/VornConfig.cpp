/*
 * Turns the JSON settings resource into one shared object: GetInstance loads it on first use
 * through LoadFromResources, which calls FromJson. That expands the header's field list into one
 * lookup and typed Read per field, so a new bool or string field needs no code here.
 */
#include "Runtime/SDK/VornConfig.h"

#include <nlohmann/json.hpp>

#include "Platform/Log/Log.h"
#include "Platform/Storage/Resources.h"

namespace Vorn::SDK {
namespace {

using Json = nlohmann::json;
constexpr const char* kResource = "SDK Config File";

bool Read(const Json& j, bool& out) {
  if (!j.is_boolean()) return false;
  out = j.get<bool>();
  return true;
}

bool Read(const Json& j, std::string& out) {
  if (!j.is_string()) return false;
  out = j.get<std::string>();
  return true;
}

VornConfig LoadFromResources() {
  VornConfig config;
  std::string error = "not found";
  const auto text = Platform::Resources::LoadText(kResource);
  // FromJson replaces the error text when it fails, so "not found" is logged only for a missing
  // resource.
  if (!text || !VornConfig::FromJson(*text, config, error)) {
    Platform::Log::Error(std::string("Could not read the settings asset ") + kResource + ": " + error);
  }
  return config;
}

}  // namespace

std::string VornConfig::ConsentPrivacyPolicyUrl = "https://vorngame.com/privacy-policy";

bool VornConfig::FromJson(const std::string& text, VornConfig& out, std::string& error) {
  // With exceptions off, malformed text gives a discarded value, which fails the object test
  // below.
  const Json json = Json::parse(text, nullptr, false);
  if (!json.is_object()) {
    error = "not a JSON object";
    return false;
  }
  VornConfig config;
#define VORN_CONFIG_READ(type, name, value)                       \
  if (const auto it = json.find(#name); it != json.end()) {       \
    if (!Read(*it, config.name)) {                                \
      error = std::string(#name) + " has the wrong type";         \
      return false;                                               \
    }                                                             \
  }
  VORN_CONFIG_FIELDS(VORN_CONFIG_READ)
#undef VORN_CONFIG_READ
  if (const auto it = json.find("ConsentPrivacyPolicyUrl"); it != json.end() && it->is_string()) {
    // Written only after every listed field has passed, since all instances share it; a value that
    // is not a string is ignored.
    ConsentPrivacyPolicyUrl = it->get<std::string>();
  }
  out = std::move(config);
  return true;
}

const VornConfig& VornConfig::GetInstance() {
  static const VornConfig instance = LoadFromResources();
  return instance;
}

}  // namespace Vorn::SDK
