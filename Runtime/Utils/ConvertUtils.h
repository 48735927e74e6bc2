#pragma once
// Conversions between texts, numbers, flags, dates and JSON. Failures are errors (exceptions).

#include <algorithm>
#include <cctype>
#include <charconv>
#include <chrono>
#include <concepts>
#include <ranges>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>

#include <nlohmann/json.hpp>

namespace Vorn::Utils {

class ConvertUtils {
 public:
  ConvertUtils() = delete;

  using LocalDateTime = std::chrono::time_point<std::chrono::system_clock, std::chrono::seconds>;

  /// A date and time read by the "en-US" rules (month/day/year with an optional 12- or 24-hour time,
  /// or year-month-day); an unreadable text is an error. The value carries no zone.
  static LocalDateTime ToDateTime(const std::string& text);

  /// Total seconds of a time span.
  static double ConvertTimeToSecond(std::chrono::duration<double> span) { return span.count(); }

  /// A flag gives 0 or 1; a text is read as a decimal integer (a bad text is an error); anything else 0.
  template <class T>
  static int ToInt(const T& value) {
    if constexpr (std::is_same_v<T, bool>) {
      return value ? 1 : 0;
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      return ParseInt(std::string_view(value));
    } else {
      return 0;
    }
  }

  /// An int gives true when it is 1; a text when it reads "true" in any case; anything else false.
  template <class T>
  static bool ToBool(const T& value) {
    if constexpr (std::is_same_v<T, int>) {
      return value == 1;
    } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
      std::string lower{std::string_view(value)};
      std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
      return lower == "true";
    } else {
      return false;
    }
  }

  /// The value's plain-record JSON.
  template <class T>
  static std::string ToJson(const T& value) {
    return nlohmann::json(value).dump();
  }

  /// Each element's JSON, joined by "|" (no brackets; an empty sequence gives the empty text).
  template <class T, class Sequence>
    requires std::ranges::range<Sequence> && std::convertible_to<std::ranges::range_value_t<Sequence>, T>
  static std::string ToJson(const Sequence& values) {
    std::string out;
    bool first = true;
    for (const T& v : values) {
      if (!first) out += "|";
      out += ToJson(v);
      first = false;
    }
    return out;
  }

  /// A T read from JSON text (bad JSON or a wrong shape is an error).
  template <class T>
  static T FromJson(const std::string& text) {
    return nlohmann::json::parse(text).get<T>();
  }

 private:
  static int ParseInt(std::string_view text);
};

}  // namespace Vorn::Utils
