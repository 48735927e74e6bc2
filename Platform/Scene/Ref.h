#pragma once
// A weak handle to a scene object or component: it reads as empty once the object is destroyed,
// so holders never touch freed memory. Copyable, comparable, convertible to a base type.

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>

#include "Platform/Scene/Object.h"

namespace Platform {

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  /// `object` must derive from Platform::Object (directly or through its concrete type).
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(U* object) : ptr(object), handle(object ? HandleOf(object) : nullptr) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : ptr(other.ptr), handle(other.handle) {}

  /// The object, or nullptr once it is destroyed.
  T* get() const { return handle && handle->alive ? ptr : nullptr; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }

  /// True when both name the same object (two empty handles compare equal, a destroyed one is empty).
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return static_cast<const void*>(get()) == static_cast<const void*>(other.get());
  }
  bool operator==(std::nullptr_t) const { return get() == nullptr; }

  /// The object without the liveness check, for a caller that knows it is alive.
  T* Unchecked() const { return ptr; }

  /// The address it was made from, alive or not (for hashing and diagnostics only).
  const void* Address() const { return ptr; }

 private:
  template <class U>
  friend class Ref;

  template <class U>
  static std::shared_ptr<ObjectHandle> HandleOf(U* object) {
    if constexpr (std::is_base_of_v<Object, U>) {
      return object->Handle();
    } else {
      auto* o = dynamic_cast<Object*>(object);
      return o ? o->Handle() : nullptr;
    }
  }

  T* ptr = nullptr;
  std::shared_ptr<ObjectHandle> handle;
};

}  // namespace Platform
