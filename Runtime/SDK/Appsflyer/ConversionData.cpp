#include "Runtime/SDK/Appsflyer/ConversionData.h"

#include <exception>

#include "Platform/Sdk/Attribution/Attribution.h"

namespace Vorn::SDK::Appsflyer {

std::vector<ConversionData::Entry> ConversionData::Read(const std::string& text, std::string& error) {
  error.clear();
  if (text.size() > kMaxTextSize) {
    error = "conversion data of " + std::to_string(text.size()) + " bytes is longer than " +
            std::to_string(kMaxTextSize);
    return {};
  }
  std::vector<Entry> entries;
  try {
    const nlohmann::json map = Platform::Sdk::Attribution::Tracker::ParseJson(text);
    if (!map.is_object()) {
      error = "conversion data is not a JSON object";
      return {};
    }
    for (const char* key : kKeys) {
      const auto it = map.find(key);
      if (it == map.end() || it->is_null()) continue;
      entries.emplace_back(key, it->is_string() ? it->get<std::string>() : it->dump());
    }
  } catch (const std::exception& e) {
    error = std::string("conversion data cannot be read: ") + e.what();
    return {};
  }
  return entries;
}

}  // namespace Vorn::SDK::Appsflyer
