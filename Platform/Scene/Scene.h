#pragma once
// A loaded scene: a name and the game objects it owns. Scenes are made by SceneLoader from the
// builder registered for their name.

#include <memory>
#include <string>
#include <vector>

#include "Platform/Scene/SceneObject.h"

namespace Platform {

class Scene {
 public:
  explicit Scene(std::string name) : sceneName(std::move(name)) {}
  ~Scene();
  Scene(const Scene&) = delete;
  Scene& operator=(const Scene&) = delete;

  const std::string& name() const { return sceneName; }
  bool isLoaded() const { return loaded; }

  /// Creates an active object in this scene, under `parent` when given.
  SceneObject* CreateSceneObject(std::string name, Transform* parent = nullptr);
  std::vector<SceneObject*> GetRootSceneObjects() const;
  /// Every object of the scene in creation order.
  const std::vector<std::unique_ptr<SceneObject>>& Objects() const { return objects; }

  /// The first component of type T on an object of this scene (active ones only unless asked).
  template <class T>
  T* FindFirst(bool includeInactive = false) const {
    for (const auto& o : objects) {
      if (o->IsPendingDestroy() || (!includeInactive && !o->activeInHierarchy())) continue;
      if (auto* t = o->Get<T>()) return t;
    }
    return nullptr;
  }

  /// Moves a root object (with its children) into `target`.
  void MoveSceneObject(SceneObject* object, Scene& target);

  /// Runs OnDeactivated/OnDestroyed for, and frees, the objects marked for destruction.
  void FlushDestroyed();
  /// Destroys every object at once (unload).
  void DestroyAll();

  /// While building, OnCreated/OnActivated wait until the builder has wired every object.
  void BeginBuild() { building = true; }
  void EndBuild();
  bool IsBuilding() const { return building; }
  void MarkLoaded(bool value) { loaded = value; }

 private:
  std::string sceneName;
  bool loaded = false;
  bool building = false;
  std::vector<std::unique_ptr<SceneObject>> objects;
  bool anyPendingDestroy = false;  // set when an object of this scene is marked for destruction
  friend class SceneObject;
};

}  // namespace Platform
