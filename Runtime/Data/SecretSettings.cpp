/*
 * Get loads the settings on its first call and returns that same object from then on.
 * LoadFromResources fetches the text, FromJson checks and copies it, and a failure is logged and
 * leaves the values empty.
 */
#include "Runtime/Data/SecretSettings.h"

#include <nlohmann/json.hpp>

#include "Platform/Log/Log.h"
#include "Platform/Storage/Resources.h"

namespace Vorn::Data {
namespace {

constexpr const char* kResource = "Settings/Secrets";

SecretSettings LoadFromResources() {
  SecretSettings settings;
  const auto text = Platform::Resources::LoadText(kResource);
  // Stays "not found" only when there is no text, because FromJson is then skipped; FromJson sets
  // its own reason.
  std::string error = "not found";
  if (!text || !SecretSettings::FromJson(*text, settings, error)) {
    Platform::Log::Error(std::string("Could not read the settings ") + kResource + ": " + error);
  }
  return settings;
}

}  // namespace

bool SecretSettings::FromJson(const std::string& text, SecretSettings& out, std::string& error) {
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) {
    error = "not a JSON object";
    return false;
  }
  // Filled aside, so a wrong type in the last key leaves `out` unchanged.
  SecretSettings read;
  for (auto [name, field] : {std::pair{"AmplituteApiKey", &read.AmplituteApiKey},
                             std::pair{"AmplituteSecretKey", &read.AmplituteSecretKey},
                             std::pair{"CheatPassword", &read.CheatPassword}}) {
    const auto it = json.find(name);
    // An absent key leaves its field empty; a null one is an error.
    if (it == json.end()) continue;
    if (!it->is_string()) {
      error = std::string(name) + " is not a text";
      return false;
    }
    *field = it->get<std::string>();
  }
  out = std::move(read);
  return true;
}

const SecretSettings& SecretSettings::Get() {
  static const SecretSettings settings = LoadFromResources();
  return settings;
}

}  // namespace Vorn::Data
