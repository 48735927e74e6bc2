#pragma once
// A dynamic_cast of a component to T that remembers, per component type, whether that type converts.
// A failing dynamic_cast compares type names along the class tree, and the lookups by type made every
// frame (Get, the registries by type, the hit tests) pass many components that are not what
// they look for; so each thread keeps the answer per dynamic type and only a component that converts
// is cast.

#include <type_traits>
#include <typeinfo>
#include <unordered_map>

namespace Platform {

template <class T, class From>
T* ComponentCast(From* object) {
  if constexpr (std::is_base_of_v<T, From>) {
    return object;
  } else {
    if (!object) return nullptr;
    thread_local std::unordered_map<const std::type_info*, bool> converts;
    const std::type_info* type = &typeid(*object);
    auto found = converts.find(type);
    if (found == converts.end()) found = converts.emplace(type, dynamic_cast<T*>(object) != nullptr).first;
    if (!found->second) return nullptr;
    if constexpr (std::is_base_of_v<From, T>) {
      return static_cast<T*>(object);  // a type that converts is a T: no second search
    } else {
      return dynamic_cast<T*>(object);  // an interface beside the component's own class tree
    }
  }
}

}  // namespace Platform
