#pragma once
// Text helpers: parameter log lines and en-US casing.

#include <string>

#include <nlohmann/json.hpp>

#include "Runtime/Utils/TextOf.h"

namespace Vorn::Utils {

class StringUtils {
 public:
  StringUtils() = delete;

  /// "key: value" for each pair in the dictionary's order, with ", " after every pair but the one whose
  /// key is the last key; an empty dictionary gives the empty text. `dict` is any sequence of
  /// (text key, value) pairs; values are written by TextOf (a null or empty value as nothing).
  template <class Dictionary>
  static std::string DictToLog(const Dictionary& dict) {
    std::string out;
    if (std::begin(dict) == std::end(dict)) return out;
    std::string lastKey;
    for (const auto& [key, value] : dict) lastKey = TextOf(key);
    for (const auto& [key, value] : dict) {
      const std::string k = TextOf(key);
      out += k + ": " + TextOf(value);
      if (k != lastKey) out += ", ";
    }
    return out;
  }
  /// The same for a JSON object, in its key order.
  static std::string DictToLog(const nlohmann::ordered_json& dict);
  static std::string DictToLog(const nlohmann::json& dict);

  /// Lower-cases the text, then upper-cases the first letter of every space-separated word; spaces stay
  /// ("hello WORLD" gives "Hello World"). Letters outside ASCII are left as they are.
  static std::string ToPascalCase(const std::string& str);
  /// Upper case (ASCII letters).
  static std::string ToUpperCase(const std::string& str);
};

}  // namespace Vorn::Utils
