#pragma once
// A scene object: a name, a tag, a layer, an active flag, a transform and a list of components.
// Owned by its scene; everyone else holds Ref<SceneObject>.

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Platform/Scene/Component.h"
#include "Platform/Scene/ComponentCast.h"
#include "Platform/Scene/Object.h"
#include "Platform/Scene/Transform.h"

namespace Platform {

class Scene;

class SceneObject : public Object {
 public:
  ~SceneObject() override;

  const std::string& name() const { return objectName; }
  void SetName(std::string value) { objectName = std::move(value); }
  const std::string& tag() const { return objectTag; }
  void SetTag(std::string value);
  bool CompareTag(const std::string& value) const { return objectTag == value; }
  int layer() const { return objectLayer; }
  void SetLayer(int value) { objectLayer = value; }

  Transform* transform() { return ownTransform; }
  const Transform* transform() const { return ownTransform; }
  Scene* scene() const { return ownerScene; }

  bool activeSelf() const { return active; }
  /// Active itself and every parent up the chain (kept between changes to the scenes).
  bool activeInHierarchy() const;
  /// Activates or deactivates this object; OnActivated/OnDeactivated run for every component whose
  /// effective state changes, children included.
  void SetActive(bool value);

  /// Adds a component built from `args`; OnCreated and OnActivated run at once when the object is active,
  /// Start at the next start phase.
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }

  template <class T>
  T* Get() const {
    for (const auto& c : components) {
      if (auto* t = ComponentCast<T>(c.get())) return t;
    }
    return nullptr;
  }

  template <class T>
  std::vector<T*> GetAll() const {
    std::vector<T*> found;
    for (const auto& c : components) {
      if (auto* t = ComponentCast<T>(c.get())) found.push_back(t);
    }
    return found;
  }

  /// This object first, then its children depth-first.
  template <class T>
  T* GetInChildren(bool includeInactive = false) const;
  template <class T>
  std::vector<T*> GetAllInChildren(bool includeInactive = false) const;
  template <class T>
  T* GetInParent() const;

  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  /// Destroys one component at once (its OnDeactivated and OnDestroyed run first); the transform stays.
  void DestroyComponent(Component* component);

  /// Marks this object (and its children) for destruction at the end of the frame.
  void Destroy();
  bool IsPendingDestroy() const { return pendingDestroy; }

 private:
  friend class Scene;
  friend class Transform;
  friend class Player;
  explicit SceneObject(std::string name, Scene* scene);

  void Attach(std::unique_ptr<Component> component);
  void ApplyActiveChange(bool wasActive);
  void CallDisableAndDestroy();

  std::string objectName;
  std::string objectTag;  // empty: no tag
  int objectLayer = 0;
  bool active = true;
  bool pendingDestroy = false;
  mutable bool activeInTree = true;
  mutable std::uint64_t activeInTreeAt = 0;  // the scene generation activeInTree was worked out at
  Scene* ownerScene = nullptr;
  Transform* ownTransform = nullptr;
  std::vector<std::unique_ptr<Component>> components;
};

template <class T>
T* SceneObject::GetInChildren(bool includeInactive) const {
  if (!includeInactive && !activeInHierarchy()) return nullptr;
  if (auto* t = Get<T>()) return t;
  for (Transform* child : ownTransform->Children()) {
    if (auto* t = child->sceneObject()->GetInChildren<T>(includeInactive)) return t;
  }
  return nullptr;
}

template <class T>
std::vector<T*> SceneObject::GetAllInChildren(bool includeInactive) const {
  std::vector<T*> found;
  if (!includeInactive && !activeInHierarchy()) return found;
  for (T* t : GetAll<T>()) found.push_back(t);
  for (Transform* child : ownTransform->Children()) {
    for (T* t : child->sceneObject()->GetAllInChildren<T>(includeInactive)) found.push_back(t);
  }
  return found;
}

template <class T>
T* SceneObject::GetInParent() const {
  for (const Transform* t = ownTransform; t; t = t->parent()) {
    if (auto* c = t->sceneObject()->Get<T>()) return c;
  }
  return nullptr;
}

}  // namespace Platform
