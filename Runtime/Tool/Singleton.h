#pragma once
// Base of a scene manager that others reach through `T::instance()`. The first manager of type T
// that wakes registers itself; a later copy stays in its scene, unregistered. When none is
// registered (or the registered one has been destroyed with its scene), `instance()` takes the
// first active T in the loaded scenes. The registration is cleared when the app quits.

#include "Platform/Scene/Component.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Scene/SceneLoader.h"

namespace Vorn::Tool {

template <class T>
class Singleton : public Platform::Component {
 public:
  /// The registered manager, after a search of the loaded scenes when there is none; nullptr
  /// when no active T is loaded (the next call searches again).
  static T* instance() {
    if (!Slot()) Slot() = Platform::Ref<T>(Platform::SceneLoader::FindFirst<T>());
    return Slot().get();
  }

  /// True while a live manager is registered; never searches.
  static bool Exists() { return static_cast<bool>(Slot()); }

  void OnAppQuit() override { Slot() = nullptr; }

 protected:
  Singleton() = default;

  /// Registers this manager unless a live one already is. A manager that overrides OnCreated calls this.
  void OnCreated() override {
    if (!Slot()) Slot() = Platform::Ref<T>(static_cast<T*>(this));
  }

 private:
  static Platform::Ref<T>& Slot() {
    static Platform::Ref<T> registered;
    return registered;
  }
};

}  // namespace Vorn::Tool
