#pragma once
// The game's log: each line carries its level and the tag "[Vorn]". While the saved logging switch is
// off only errors are written. A line logged off the main thread is handed to the main thread and
// written (or dropped by the switch) there.

#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>

#include "Platform/Log/Log.h"
#include "Platform/Scene/Object.h"

namespace Vorn::Utils {

/// Anything with float channels r, g, b, a in 0..1 (the engine's colour).
template <class C>
concept LogColor = requires(const C& c) {
  { c.r } -> std::convertible_to<float>;
  { c.g } -> std::convertible_to<float>;
  { c.b } -> std::convertible_to<float>;
  { c.a } -> std::convertible_to<float>;
};

class VornLogger {
 public:
  /// Info line "DebugLog [Vorn] " + message.
  template <class M>
  static void Log(const M& message) {
    Write(Platform::Log::Level::Info, "DebugLog [Vorn] " + Text(message));
  }
  /// Info line "DebugLog [Vorn] <color=#RRGGBBAA>" + message + "</color>".
  template <class M, LogColor C>
  static void Log(const M& message, const C& color) {
    Write(Platform::Log::Level::Info, "DebugLog [Vorn] <color=#" + ColorHex(color.r, color.g, color.b, color.a) + ">" +
                                          Text(message) + "</color>");
  }
  /// As Log(message), for a line about `context` (the engine log keeps no link, so the text is the same).
  template <class M>
  static void Log(const M& message, const Platform::Object* context) {
    Log(message);
  }

  /// Warning line "DebugWarning [Vorn] " + message.
  template <class M>
  static void LogWarning(const M& message, const Platform::Object* context = nullptr) {
    Write(Platform::Log::Level::Warning, "DebugWarning [Vorn] " + Text(message));
  }

  /// Error line "DebugError [Vorn] " + message.
  template <class M>
  static void LogError(const M& message, const Platform::Object* context = nullptr) {
    Write(Platform::Log::Level::Error, "DebugError [Vorn] " + Text(message));
  }

  /// The colour as eight upper-case hexadecimal digits RRGGBBAA: each channel times 255, rounded to
  /// the nearest integer (halves to even) and clamped to 0..255.
  static std::string ColorHex(float r, float g, float b, float a);

  /// The text form of a logged value; a null or empty value gives the empty text.
  template <class M>
  static std::string Text(const M& message) {
    if constexpr (std::is_same_v<M, std::nullptr_t>) {
      return {};
    } else if constexpr (std::is_pointer_v<M> && std::is_convertible_v<M, std::string_view>) {
      return message ? std::string(message) : std::string();
    } else if constexpr (std::is_convertible_v<const M&, std::string_view>) {
      return std::string(std::string_view(message));
    } else if constexpr (std::is_same_v<M, bool>) {
      return message ? "True" : "False";
    } else if constexpr (std::is_arithmetic_v<M>) {
      return fmt::format("{}", message);
    } else if constexpr (requires { message.has_value(); *message; }) {
      return message.has_value() ? Text(*message) : std::string();
    } else {
      std::ostringstream out;
      out << message;
      return out.str();
    }
  }

 private:
  static constexpr const char* TAG = "Vorn";
  static void Write(Platform::Log::Level level, std::string line);
};

}  // namespace Vorn::Utils
