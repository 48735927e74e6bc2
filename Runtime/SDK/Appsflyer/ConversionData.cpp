/*
 * Turns one JSON text into at most three pairs of key and text. Each refusal returns an empty list
 * with the error filled in.
 */
#include "Runtime/SDK/Appsflyer/ConversionData.h"

#include <exception>
#include <string>

#include <nlohmann/json.hpp>

namespace Vorn::SDK::Appsflyer {

std::vector<ConversionData::Entry> ConversionData::Read(const std::string& text, std::string& error) {
  error.clear();
  if (text.size() > kMaxTextSize) {
    error = "conversion data of " + std::to_string(text.size()) + " bytes is longer than " +
            std::to_string(kMaxTextSize);
    return {};
  }
  std::vector<Entry> entries;
  // Not derived from std::exception, so it reaches its own handler and gets its own message.
  struct TooDeep {};
  try {
    // The callback runs during parsing, so a text nested too deep is abandoned before the whole
    // tree is built.
    nlohmann::json map = nlohmann::json::parse(text, [](int depth, nlohmann::json::parse_event_t, nlohmann::json&) {
      if (depth > kMaxDepth) throw TooDeep{};
      return true;
    });
    if (!map.is_object()) {
      error = "conversion data is not a JSON object";
      return {};
    }
    for (const char* key : kKeys) {
      const auto it = map.find(key);
      if (it == map.end() || it->is_null()) continue;
      // A string is taken without quotes, which dump would add; a number such as 12 becomes "12".
      entries.emplace_back(key, it->is_string() ? it->get<std::string>() : it->dump());
    }
  } catch (const TooDeep&) {
    error = "conversion data nested deeper than " + std::to_string(kMaxDepth) + " levels";
    return {};
  } catch (const std::exception& e) {
    error = std::string("conversion data cannot be read: ") + e.what();
    return {};
  }
  return entries;
}

}  // namespace Vorn::SDK::Appsflyer
