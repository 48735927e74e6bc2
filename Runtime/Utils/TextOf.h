#pragma once
// A value's text as the game's log lines and joins write it: texts as they are, true/false as
// "True"/"False", numbers in their shortest form, an empty optional or a null as the empty text.

#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace Vorn::Utils {

template <class T>
std::string TextOf(const T& value);

namespace TextDetail {
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};
}  // namespace TextDetail

template <class T>
std::string TextOf(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "True" : "False";
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    return std::string(std::string_view(value));
  } else if constexpr (std::is_same_v<T, std::nullptr_t>) {
    return {};
  } else if constexpr (TextDetail::IsOptional<T>::value) {
    return value ? TextOf(*value) : std::string();
  } else if constexpr (std::is_same_v<T, nlohmann::json> || std::is_same_v<T, nlohmann::ordered_json>) {
    if (value.is_null()) return {};
    if (value.is_string()) return value.template get<std::string>();
    if (value.is_boolean()) return value.template get<bool>() ? "True" : "False";
    return value.dump();
  } else if constexpr (std::is_enum_v<T>) {
    return fmt::format("{}", static_cast<std::underlying_type_t<T>>(value));
  } else {
    return fmt::format("{}", value);
  }
}

}  // namespace Vorn::Utils
