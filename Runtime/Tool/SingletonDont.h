#pragma once
// Like Singleton, but the registered manager survives scene loads and a later copy destroys its
// own scene object, so exactly one lives on.

#include "Platform/Scene/Component.h"
#include "Platform/Scene/SceneObject.h"
#include "Platform/Scene/Ref.h"
#include "Platform/Scene/SceneLoader.h"

namespace Vorn::Game::Tool {

template <class T>
class SingletonDont : public Platform::Component {
 public:
  /// The registered manager, after a search of the loaded scenes when there is none.
  static T* instance() {
    if (!Slot()) Slot() = Platform::Ref<T>(Platform::SceneLoader::FindFirst<T>());
    return Slot().get();
  }

 protected:
  SingletonDont() = default;

  /// A copy destroys its object; the first registers (a search may have registered it already)
  /// and is kept across scene loads.
  void OnCreated() override {
    T* self = static_cast<T*>(this);
    if (Slot() && Slot().get() != self) {
      sceneObject()->Destroy();
      return;
    }
    Slot() = Platform::Ref<T>(self);
    Platform::SceneLoader::KeepAcrossLoads(sceneObject());
  }

 private:
  static Platform::Ref<T>& Slot() {
    static Platform::Ref<T> registered;
    return registered;
  }
};

}  // namespace Vorn::Game::Tool
