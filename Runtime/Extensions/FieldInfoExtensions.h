#pragma once
// Classifies the declared type of a field, for the save-file merge and the remote-configuration writer.

#include <map>
#include <type_traits>
#include <unordered_map>

#include "Runtime/Data/ICustomType.h"

namespace Vorn::Extensions {

namespace FieldTraits {
template <class T>
struct IsDictionary : std::false_type {};
template <class K, class V, class C, class A>
struct IsDictionary<std::map<K, V, C, A>> : std::true_type {};
template <class K, class V, class H, class E, class A>
struct IsDictionary<std::unordered_map<K, V, H, E, A>> : std::true_type {};
}  // namespace FieldTraits

struct FieldInfoExtensions {
  FieldInfoExtensions() = delete;

  /// True when T is a dictionary (a map of any key and value types).
  template <class T>
  static constexpr bool IsDictionary() {
    return FieldTraits::IsDictionary<std::remove_cv_t<T>>::value;
  }
  /// True when T is marked as a JSON-object type.
  template <class T>
  static constexpr bool IsCustomType() {
    return std::is_base_of_v<Data::ICustomType, std::remove_cv_t<T>>;
  }
};

}  // namespace Vorn::Extensions
