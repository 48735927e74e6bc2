#pragma once
// Scenes by name: the registry of scene builders, and loading and unloading them. Loads are additive
// (or single, replacing every other scene but the kept-objects scene) and complete on a later frame.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Platform/Scene/AsyncOperation.h"
#include "Platform/Scene/Scene.h"

namespace Platform {

enum class LoadMode { Single, Additive };

template <class T>
const std::vector<T*>& ActiveComponentsOf();  // Platform/Scene/ActiveComponents.h

class SceneLoader {
 public:
  using Builder = std::function<void(Scene&)>;

  /// Registers the function that creates a scene's objects; a later registration replaces it.
  static void Register(const std::string& name, Builder builder);
  static bool IsRegistered(const std::string& name);
  /// Forgets a scene's builder (tests that need a scene to be missing).
  static void Unregister(const std::string& name);

  /// Starts loading; nullptr (and an error line) when no scene of that name exists.
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name,
                                                        LoadMode mode = LoadMode::Additive,
                                                        int frames = 1);
  /// Loads at once; nullptr (and an error line) when no scene of that name exists.
  static Scene* LoadScene(const std::string& name, LoadMode mode = LoadMode::Single);
  /// Starts unloading a loaded scene; nullptr when it is not loaded.
  static std::shared_ptr<AsyncOperation> UnloadSceneAsync(const std::string& name);

  static Scene* GetSceneByName(const std::string& name);
  static Scene* GetActiveScene();
  static bool SetActiveScene(Scene* scene);
  static int sceneCount();
  static Scene* GetSceneAt(int index);
  /// The loaded scenes in load order (the kept-objects scene last, when it exists).
  static std::vector<Scene*> Loaded();

  /// Keeps a root object across single loads.
  static void KeepAcrossLoads(SceneObject* object);
  /// Creates an object in the active scene.
  static SceneObject* CreateSceneObject(std::string name, Transform* parent = nullptr);

  /// The first active component of type T in the loaded scenes (through the registry of components
  /// by type, kept between changes to the scenes; with `includeInactive`, by a walk of the scenes).
  template <class T>
  static T* FindFirst(bool includeInactive = false);

  /// Fires after a scene's objects are built and created (load order).
  static void OnSceneLoaded(std::function<void(Scene&)> listener);

  // Driven by the player.
  static void AdvanceOperations();
  static void FlushDestroyed();
  /// Destroys every scene (quit and test teardown); keeps the registry.
  static void UnloadAll();

 private:
  static Scene* Build(const std::string& name);
};

}  // namespace Platform

#include "Platform/Scene/ActiveComponents.h"

namespace Platform {

template <class T>
T* SceneLoader::FindFirst(bool includeInactive) {
  if (!includeInactive) {
    const auto& found = ActiveComponentsOf<T>();
    return found.empty() ? nullptr : found.front();
  }
  for (Scene* s : Loaded()) {
    if (auto* t = s->FindFirst<T>(true)) return t;
  }
  return nullptr;
}

}  // namespace Platform
