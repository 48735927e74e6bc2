/*
 * Loads the store settings from a JSON resource once and shares them read-only. A missing or
 * malformed resource is logged, and the default settings are used instead.
 */
#include "Runtime/SDK/IAP/IAPSettings.h"

#include <nlohmann/json.hpp>

#include "Platform/Log/Log.h"
#include "Platform/Storage/Resources.h"

namespace Vorn::SDK::IAP {
namespace {

constexpr const char* kResource = "Settings/Store";

IAPSettings LoadFromResources() {
  IAPSettings settings;
  std::string error = "not found";
  const auto text = Platform::Resources::LoadText(kResource);
  if (!text || !IAPSettings::FromJson(*text, settings, error)) {
    Platform::Log::Error(std::string("Could not read the settings ") + kResource + ": " + error);
  }
  return settings;
}

}  // namespace

bool IAPSettings::FromJson(const std::string& text, IAPSettings& out, std::string& error) {
  // With exceptions turned off, a syntax error yields a discarded value, which fails the object
  // test like any other non-object.
  const auto json = nlohmann::json::parse(text, nullptr, false);
  if (!json.is_object()) {
    error = "not a JSON object";
    return false;
  }
  IAPSettings read;
  // The key is optional: without it the default stays and the read succeeds.
  if (const auto it = json.find("ReceiptKey"); it != json.end()) {
    if (!it->is_string()) {
      error = "ReceiptKey is not a text";
      return false;
    }
    read.ReceiptKey = it->get<std::string>();
  }
  // Written only on success, so after an error the caller still has its own values.
  out = read;
  return true;
}

const IAPSettings& IAPSettings::Get() {
  // Loaded at the first call and kept for the whole run; a failed load is not tried again.
  static const IAPSettings settings = LoadFromResources();
  return settings;
}

}  // namespace Vorn::SDK::IAP
