#pragma once
// How VornBus handles payload values, seen by its publish and subscribe paths only: converting a
// published value for a handler, boxing one to keep it (stored for a later subscriber, or shown to the
// tap), and describing one in a few words for traces. Not for use outside the bus.
#include <any>
#include <chrono>
#include <cstddef>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <utility>

#include "Platform/Scene/Fwd.h"

namespace Vorn::Events {

namespace BusDetail {

// What a handler is given: the published value in place (no copy, no box), and its type; both null for
// an entry without payload.
struct Payload {
  const void* value = nullptr;
  const std::type_info* type = nullptr;
};

// Payload kinds that have an empty value: an entry without payload reaches their handlers as that value.
template <class T> struct IsNullable : std::false_type {};
template <> struct IsNullable<std::string> : std::true_type {};
template <class U> struct IsNullable<std::shared_ptr<U>> : std::true_type {};
template <class U> struct IsNullable<std::optional<U>> : std::true_type {};
template <class U> struct IsNullable<Platform::Ref<U>> : std::true_type {};
template <class K, class V, class... R> struct IsNullable<std::map<K, V, R...>> : std::true_type {};
template <class K, class V, class... R> struct IsNullable<std::unordered_map<K, V, R...>> : std::true_type {};

std::string TypeName(const std::type_info& type);
std::string TypeName(const char* mangled);
[[noreturn]] void ThrowTypeError(std::string_view key, const std::type_info& held, const std::type_info& wanted);

template <class T>
[[gnu::noinline]] T ConvertPayloadSlow(const Payload& payload, std::string_view key) {
  if (!payload.value) {
    if constexpr (IsNullable<T>::value) {
      return T{};
    } else {
      ThrowTypeError(key, typeid(void), typeid(T));
    }
  }
  if (*payload.type == typeid(T)) return *static_cast<const T*>(payload.value);
  ThrowTypeError(key, *payload.type, typeid(T));
}

// The usual case, a value of exactly T, costs one compare; the rest (no payload, a type_info met
// through another address, a wrong type) is out of line.
template <class T>
T ConvertPayload(const Payload& payload, const std::string& key) {
  if (payload.type == &typeid(T)) [[likely]] return *static_cast<const T*>(payload.value);
  return ConvertPayloadSlow<T>(payload, key);
}

template <class T> struct IsTuple : std::false_type {};
template <class... U> struct IsTuple<std::tuple<U...>> : std::true_type {};
template <class A, class B> struct IsTuple<std::pair<A, B>> : std::true_type {};
template <class T> struct IsDuration : std::false_type {};
template <class R, class P> struct IsDuration<std::chrono::duration<R, P>> : std::true_type {};
template <class T> struct IsShared : std::false_type {};
template <class U> struct IsShared<std::shared_ptr<U>> : std::true_type {};

std::string DescribeNumber(float value);
std::string DescribeNumber(double value);
std::string DescribeNumber(long long value);

template <class T>
std::string Describe(const T& value) {
  if constexpr (std::is_same_v<T, bool>) {
    return value ? "true" : "false";
  } else if constexpr (requires { TraceText(value); }) {
    // A payload type can name itself for traces with a `TraceText(value)` found beside it.
    return TraceText(value);
  } else if constexpr (std::is_enum_v<T>) {
    return DescribeNumber(static_cast<long long>(value));
  } else if constexpr (std::is_integral_v<T>) {
    return DescribeNumber(static_cast<long long>(value));
  } else if constexpr (std::is_same_v<T, float>) {
    return DescribeNumber(value);
  } else if constexpr (std::is_floating_point_v<T>) {
    return DescribeNumber(static_cast<double>(value));
  } else if constexpr (std::is_same_v<T, std::string>) {
    return value;
  } else if constexpr (IsDuration<T>::value) {
    return DescribeNumber(std::chrono::duration<double>(value).count()) + "s";
  } else if constexpr (IsShared<T>::value) {
    // A message can say more about itself for traces with `std::string TraceText() const`.
    if constexpr (requires { value->TraceText(); }) {
      return value ? TypeName(typeid(typename T::element_type)) + " " + value->TraceText() : "null";
    } else {
      return value ? TypeName(typeid(typename T::element_type)) : "null";
    }
  } else if constexpr (IsTuple<T>::value) {
    std::string text = "(";
    std::apply([&](const auto&... parts) {
      std::size_t i = 0;
      ((text += (i++ ? ", " : "") + Describe(parts)), ...);
    }, value);
    return text + ")";
  } else {
    return TypeName(typeid(T));
  }
}

template <class T>
std::string DescribeAny(const std::any& payload) {
  if (const T* value = std::any_cast<T>(&payload)) return Describe(*value);
  return "";
}

// How the bus handles one payload type when it must keep a value (stored for a later subscriber, or
// shown to the tap): box a copy, find the value in a box, describe it.
struct PayloadOps {
  std::any (*box)(const void* value);
  const void* (*view)(const std::any& box);
  std::string (*describe)(const std::any& box);
};

template <class T>
inline constexpr PayloadOps kPayloadOps{
    [](const void* value) { return std::any(*static_cast<const T*>(value)); },
    [](const std::any& box) -> const void* { return std::any_cast<T>(&box); },
    &DescribeAny<T>};

inline constexpr PayloadOps kNoPayloadOps{
    [](const void*) { return std::any(); },
    [](const std::any&) -> const void* { return nullptr; },
    [](const std::any&) { return std::string(); }};

// The message type a typed handler's parameter names: std::shared_ptr<T> (or a const ref to one) -> T.
template <class A>
using MessageOf = std::remove_const_t<typename std::remove_cvref_t<A>::element_type>;

template <class T, class A>
using KeyOf = std::conditional_t<std::is_void_v<T>, MessageOf<A>, T>;

}  // namespace BusDetail

}  // namespace Vorn::Events
