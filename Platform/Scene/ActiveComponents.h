#pragma once
// The registry of components by type: every component of type T on an active object of the loaded
// scenes (enabled or not), in scene, object and component order. It is made by one walk of the scenes
// and kept until the scenes change, so lookups by type made every frame (FindFirst, the main
// camera, the live virtual camera) cost nothing while nothing changes.
// The list is valid until the next change to the scenes; read it at once, do not keep it.

#include <cstdint>
#include <vector>

#include "Platform/Scene/ComponentCast.h"
#include "Platform/Scene/SceneGeneration.h"
#include "Platform/Scene/SceneLoader.h"

namespace Platform {

template <class T>
const std::vector<T*>& ActiveComponentsOf() {
  struct Kept {
    std::uint64_t madeAt = 0;
    std::vector<T*> items;
  };
  static Kept kept;
  if (kept.madeAt != SceneGeneration::Current()) {
    kept.items.clear();
    for (Scene* scene : SceneLoader::Loaded()) {
      for (const auto& object : scene->Objects()) {
        if (object->IsPendingDestroy() || !object->activeInHierarchy()) continue;
        for (const auto& c : object->Components()) {
          if (auto* t = ComponentCast<T>(c.get())) kept.items.push_back(t);
        }
      }
    }
    kept.madeAt = SceneGeneration::Current();
  }
  return kept.items;
}

}  // namespace Platform
