/*
 * Owns an object's components and runs their OnCreated, OnActivated, OnDeactivated and OnDestroyed
 * callbacks as the object's state changes. The created and enabledCalled flags on each component
 * record which callbacks have run, and they are set before the call so that re-entrant changes do
 * not repeat it. Every callback goes through Fence. While the scene is building, activation
 * callbacks are held back.
 */
#include "Platform/Scene/SceneObject.h"

#include <algorithm>

#include "Platform/Log/Fence.h"
#include "Platform/Scene/Scene.h"
#include "Platform/Scene/SceneGeneration.h"

namespace Platform {

SceneObject::SceneObject(std::string name, Scene* scene) : objectName(std::move(name)), ownerScene(scene) {
  auto t = std::make_unique<Transform>();
  t->owner = this;
  t->created = true;
  ownTransform = t.get();
  // The transform is the first component, and the destructor pops from the back, so it outlives
  // all the others.
  components.push_back(std::move(t));
}

SceneObject::~SceneObject() {
  while (!components.empty()) components.pop_back();
}

void SceneObject::SetTag(std::string value) {
  objectTag = std::move(value);
  SceneGeneration::Changed();  // lookups by tag are kept between changes
}

bool SceneObject::activeInHierarchy() const {
  const std::uint64_t now = SceneGeneration::Current();
  // The stamp starts at 0 and the generation at 1, so the first call always works the state out.
  // Any change to active or to the parent chain must bump the generation, or a stale answer is
  // returned.
  if (activeInTreeAt != now) {
    const Transform* parent = ownTransform->parent();
    activeInTree = active && (!parent || parent->sceneObject()->activeInHierarchy());
    activeInTreeAt = now;
  }
  return activeInTree;
}

void SceneObject::SetActive(bool value) {
  if (active == value) return;
  // Must be read before the flag changes. Under an inactive parent both states come out false, so
  // no callbacks run.
  const bool wasActive = activeInHierarchy();
  active = value;
  SceneGeneration::Changed();
  ApplyActiveChange(wasActive);
}

void SceneObject::ApplyActiveChange(bool wasActive) {
  const bool nowActive = activeInHierarchy();
  if (wasActive == nowActive || (ownerScene && ownerScene->IsBuilding())) return;
  // Snapshot, since a callback may add components or children.
  std::vector<Component*> mine;
  for (const auto& c : components) mine.push_back(c.get());
  for (Component* c : mine) {
    if (nowActive && c->enabled() && !c->enabledCalled) {
      if (!c->created) {
        c->created = true;
        Fence([c] { c->OnCreated(); });
      }
      c->enabledCalled = true;
      Fence([c] { c->OnActivated(); });
    } else if (!nowActive && c->enabledCalled) {
      c->enabledCalled = false;
      Fence([c] { c->OnDeactivated(); });
    }
  }
  std::vector<Transform*> kids = ownTransform->Children();
  for (Transform* child : kids) {
    SceneObject* g = child->sceneObject();
    // A child whose own flag is off was inactive before and stays so. For the others the old
    // effective state equals this object's, so wasActive can be passed down.
    if (g->active) g->ApplyActiveChange(wasActive);
  }
}

void SceneObject::Attach(std::unique_ptr<Component> component) {
  Component* c = component.get();
  c->owner = this;
  components.push_back(std::move(component));
  SceneGeneration::Changed();
  if (ownerScene && ownerScene->IsBuilding()) return;
  if (!activeInHierarchy()) return;
  c->created = true;
  Fence([c] { c->OnCreated(); });
  // Checked again because OnCreated may have disabled the component, deactivated the object or
  // already caused the activation.
  if (c->enabled() && !c->enabledCalled && c->sceneObject()->activeInHierarchy()) {
    c->enabledCalled = true;
    Fence([c] { c->OnActivated(); });
  }
}

void SceneObject::Destroy() {
  if (pendingDestroy) return;
  pendingDestroy = true;
  SceneGeneration::Changed();
  if (ownerScene) ownerScene->anyPendingDestroy = true;
  for (Transform* child : ownTransform->Children()) child->sceneObject()->Destroy();
}

void SceneObject::DestroyComponent(Component* component) {
  auto owned = [&] {
    return std::find_if(components.begin(), components.end(), [component](const auto& c) { return c.get() == component; });
  };
  if (!component || component == ownTransform || owned() == components.end()) return;
  if (component->enabledCalled) {
    component->enabledCalled = false;
    Fence([component] { component->OnDeactivated(); });
  }
  if (component->created) Fence([component] { component->OnDestroyed(); });
  // Looked up again because the callbacks may have added or removed components, which invalidates
  // iterators.
  auto it = owned();
  if (it == components.end()) return;
  std::unique_ptr<Component> doomed = std::move(*it);
  components.erase(it);
  SceneGeneration::Changed();
}

void SceneObject::CallDisableAndDestroy() {
  std::vector<Component*> mine;
  for (const auto& c : components) mine.push_back(c.get());
  for (Component* c : mine) {
    if (c->enabledCalled) {
      c->enabledCalled = false;
      Fence([c] { c->OnDeactivated(); });
    }
  }
  // A second pass, so every component has been deactivated before the first OnDestroyed runs.
  for (Component* c : mine) {
    if (c->created) Fence([c] { c->OnDestroyed(); });
  }
}

}  // namespace Platform
