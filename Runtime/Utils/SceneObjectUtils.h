#pragma once
// Scene-object helpers: show one element of a set and hide the rest, and copy a component's values
// into another (a component type opts in to copying with `void CopyFrom(const T& other)`).

#include <typeinfo>
#include <vector>

#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Transform.h"

namespace Vorn::Utils {

template <class T>
concept CopyableComponent = requires(T& to, const T& from) { to.CopyFrom(from); };

class SceneObjectUtils {
 public:
  /// Activates the element at `index` and deactivates every other (an index outside deactivates all).
  static void OpenOne(const std::vector<Platform::SceneObject*>& arr, int index);
  static void OpenOne(const std::vector<Platform::Transform*>& arr, int index);

  /// Copies `other`'s values into `comp` and returns `comp`; none when the two are of different types.
  template <CopyableComponent T>
  static T* GetCopyOf(T* comp, const T* other) {
    if (!comp || !other || typeid(*comp) != typeid(*other)) return nullptr;
    comp->CopyFrom(*other);
    return comp;
  }

  /// Adds a new component of T to `go` and copies `toAdd` into it.
  template <CopyableComponent T>
  static T* AddComponent(Platform::SceneObject* go, const T* toAdd) {
    if (!go) return nullptr;
    T* added = go->AddComponent<T>();
    return toAdd ? GetCopyOf(added, toAdd) : added;
  }
};

}  // namespace Vorn::Utils
