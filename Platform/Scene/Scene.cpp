/*
 * Owns a scene's objects from creation to destruction. Objects marked for destruction stay in the
 * list until FlushDestroyed() runs their callbacks and frees them, and DestroyAll() takes the same
 * path after marking everything. EndBuild() makes the creation and activation calls held back
 * during a build.
 */
#include "Platform/Scene/Scene.h"

#include <algorithm>

#include "Platform/Scene/SceneGeneration.h"

namespace Platform {

Scene::~Scene() { DestroyAll(); }

SceneObject* Scene::CreateSceneObject(std::string name, Transform* parent) {
  objects.push_back(std::unique_ptr<SceneObject>(new SceneObject(std::move(name), this)));
  SceneGeneration::Changed();
  SceneObject* object = objects.back().get();
  if (parent) object->transform()->SetParent(parent, false);
  return object;
}

std::vector<SceneObject*> Scene::GetRootSceneObjects() const {
  std::vector<SceneObject*> roots;
  for (const auto& o : objects) {
    if (!o->transform()->parent() && !o->IsPendingDestroy()) roots.push_back(o.get());
  }
  return roots;
}

void Scene::MoveSceneObject(SceneObject* object, Scene& target) {
  if (&target == this || object->transform()->parent()) return;
  std::vector<SceneObject*> moving{object};
  // The list grows while it is walked, so children of children are gathered too; an index survives
  // the reallocation.
  for (size_t i = 0; i < moving.size(); ++i) {
    for (Transform* child : moving[i]->transform()->Children()) moving.push_back(child->sceneObject());
  }
  for (SceneObject* m : moving) {
    auto it = std::find_if(objects.begin(), objects.end(), [m](const auto& p) { return p.get() == m; });
    if (it == objects.end()) continue;
    target.objects.push_back(std::move(*it));
    objects.erase(it);
    m->ownerScene = &target;
    // Without the flag, the target's FlushDestroyed() would return early and keep the object.
    if (m->IsPendingDestroy()) target.anyPendingDestroy = true;
  }
  SceneGeneration::Changed();
}

void Scene::FlushDestroyed() {
  // Marking sets the flag, so a frame that destroyed nothing does not walk the objects.
  if (!anyPendingDestroy) return;
  anyPendingDestroy = false;
  // The flag can be set with nothing to destroy, as when the marked object has moved to another
  // scene.
  bool any = false;
  for (const auto& o : objects) any = any || o->IsPendingDestroy();
  if (!any) return;
  std::vector<SceneObject*> dying;
  for (const auto& o : objects) {
    if (o->IsPendingDestroy()) dying.push_back(o.get());
  }
  // Callbacks run for the whole group before anything is freed, so dying objects can still reach
  // each other.
  for (SceneObject* o : dying) o->CallDisableAndDestroy();
  for (SceneObject* o : dying) o->transform()->Detach();
  std::vector<std::unique_ptr<SceneObject>> keep;
  std::vector<std::unique_ptr<SceneObject>> drop;
  for (auto& o : objects) (o->IsPendingDestroy() ? drop : keep).push_back(std::move(o));
  objects = std::move(keep);
  drop.clear();
  SceneGeneration::Changed();
  // Destroying may have marked more objects (OnDestroyed of one destroying another).
  FlushDestroyed();
}

void Scene::DestroyAll() {
  for (const auto& o : objects) o->pendingDestroy = true;
  // The marks above are written directly, so the flag must be set here or the flush would do
  // nothing.
  anyPendingDestroy = true;
  FlushDestroyed();
  loaded = false;
}

void Scene::EndBuild() {
  // Cleared first, so that SetEnabled() called from the callbacks below takes effect at once.
  building = false;
  // OnCreated then OnActivated, object by object, in creation order, for what is active.
  std::vector<SceneObject*> snapshot;
  // Callbacks may create objects, which can reallocate the list, so the walk uses a copy of the
  // pointers.
  for (const auto& o : objects) snapshot.push_back(o.get());
  for (SceneObject* o : snapshot) {
    if (!o->activeInHierarchy()) continue;
    // The size is read again on each pass, so components appended by a callback are visited too.
    for (size_t i = 0; i < o->Components().size(); ++i) {
      Component* c = o->Components()[i].get();
      if (!c->created) {
        c->created = true;
        c->OnCreated();
      }
      // Checked after OnCreated, which may have disabled the component, activated it already or
      // deactivated its object.
      if (c->enabled() && !c->enabledCalled && o->activeInHierarchy()) {
        c->enabledCalled = true;
        c->OnActivated();
      }
    }
  }
}

}  // namespace Platform
