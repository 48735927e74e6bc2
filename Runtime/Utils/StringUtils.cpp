/*
 * Builds log text from JSON objects and changes the case of ASCII text. Both DictToLog overloads
 * share one template, so they differ only in iteration order: insertion order for ordered_json,
 * sorted keys for json.
 */
#include "Runtime/Utils/StringUtils.h"

#include <cctype>

namespace Vorn::Utils {

namespace {

template <class Json>
std::string JsonDictToLog(const Json& dict) {
  std::string out;
  if (!dict.is_object() || dict.empty()) return out;
  std::string lastKey;
  // This first pass finds the final key. Keys in a JSON object are unique, so just the final pair
  // goes without a separator.
  for (auto it = dict.begin(); it != dict.end(); ++it) lastKey = it.key();
  for (auto it = dict.begin(); it != dict.end(); ++it) {
    out += it.key() + ": " + TextOf(it.value());
    if (it.key() != lastKey) out += ", ";
  }
  return out;
}

}  // namespace

std::string StringUtils::DictToLog(const nlohmann::ordered_json& dict) { return JsonDictToLog(dict); }
std::string StringUtils::DictToLog(const nlohmann::json& dict) { return JsonDictToLog(dict); }

std::string StringUtils::ToPascalCase(const std::string& str) {
  std::string out = str;
  bool wordStart = true;
  for (char& ch : out) {
    // The cast keeps the value non-negative, as the cctype functions require.
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x80) ch = static_cast<char>(wordStart ? std::toupper(c) : std::tolower(c));
    // Only whitespace starts a new word, so "level-one" becomes "Level-one".
    wordStart = std::isspace(c) != 0;
  }
  return out;
}

std::string StringUtils::ToUpperCase(const std::string& str) {
  std::string out = str;
  for (char& ch : out) {
    const auto c = static_cast<unsigned char>(ch);
    if (c < 0x80) ch = static_cast<char>(std::toupper(c));
  }
  return out;
}

}  // namespace Vorn::Utils
