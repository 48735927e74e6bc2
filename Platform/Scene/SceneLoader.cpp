/*
 * Holds the list of live scenes and the named builders that fill them, and carries out loads and
 * unloads at once or through a queue. Asynchronous requests sit in the pending list until
 * AdvanceOperations has counted them down, then go through the same Build and Remove as direct
 * calls. The scene generation is bumped whenever the list changes, so that results derived from
 * the scenes are worked out again. The kept-objects scene lives in the same list and is told apart
 * by its name alone.
 */
#include "Platform/Scene/SceneLoader.h"

#include <algorithm>
#include <map>

#include "Platform/Log/Fence.h"
#include "Platform/Log/Log.h"
#include "Platform/Scene/SceneGeneration.h"

namespace Platform {
namespace {

constexpr const char* kKeptScene = "KeepAcrossLoads";

struct Operation {
  std::shared_ptr<AsyncOperation> op;
  bool load;
  LoadMode mode;
};

// The scenes vector owns the scenes through unique_ptr, so Scene addresses stay valid when it
// grows. The active pointer owns nothing and must point into that vector or be null; Remove
// re-points it.
struct State {
  std::map<std::string, SceneLoader::Builder> builders;
  std::vector<std::unique_ptr<Scene>> scenes;
  Scene* active = nullptr;
  std::vector<Operation> pending;
  std::vector<std::function<void(Scene&)>> loadedListeners;
};

// Never destroyed: scenes must be torn down by Player::Shutdown while everything their components
// reach still exists, never during static destruction, where the game's own statics (the bus) may
// already be gone.
State& S() {
  static State& s = *new State;
  return s;
}

Scene* Kept() {
  for (auto& s : S().scenes) {
    if (s->name() == kKeptScene) return s.get();
  }
  S().scenes.push_back(std::make_unique<Scene>(kKeptScene));
  SceneGeneration::Changed();
  S().scenes.back()->MarkLoaded(true);
  return S().scenes.back().get();
}

// Takes the scene out of the list and re-points the active scene before DestroyAll, so callbacks
// run by the teardown no longer find it through the loader and may change the list themselves. The
// first remaining scene in load order takes over as active, never the kept one.
void Remove(Scene* scene) {
  auto& all = S().scenes;
  auto it = std::find_if(all.begin(), all.end(), [scene](const auto& p) { return p.get() == scene; });
  if (it == all.end()) return;
  std::unique_ptr<Scene> owned = std::move(*it);
  all.erase(it);
  SceneGeneration::Changed();
  if (S().active == scene) {
    S().active = nullptr;
    for (auto& s : all) {
      if (s->name() != kKeptScene) {
        S().active = s.get();
        break;
      }
    }
  }
  owned->DestroyAll();
}

// Collects pointers first because Remove erases from the vector being walked. Remove only compares
// addresses until it finds a match, so a scene already taken out by a callback is skipped.
void UnloadAllButKept() {
  std::vector<Scene*> doomed;
  for (auto& s : S().scenes) {
    if (s->name() != kKeptScene) doomed.push_back(s.get());
  }
  for (Scene* s : doomed) Remove(s);
}

}  // namespace

void SceneLoader::Register(const std::string& name, Builder builder) { S().builders[name] = std::move(builder); }

bool SceneLoader::IsRegistered(const std::string& name) { return S().builders.count(name) > 0; }

void SceneLoader::Unregister(const std::string& name) { S().builders.erase(name); }

// The scene joins the list before its builder runs, but GetSceneByName finds it only after
// MarkLoaded. Between BeginBuild and EndBuild the objects hold back their component callbacks. An
// existing active scene stays active.
Scene* SceneLoader::Build(const std::string& name) {
  S().scenes.push_back(std::make_unique<Scene>(name));
  SceneGeneration::Changed();
  Scene* scene = S().scenes.back().get();
  if (!S().active) S().active = scene;
  scene->BeginBuild();
  Fence([&] { S().builders[name](*scene); });
  scene->MarkLoaded(true);
  scene->EndBuild();
  // Copied because a listener may register another one, which could reallocate the vector during
  // the loop; the newcomer first hears of the next load.
  auto listeners = S().loadedListeners;
  for (auto& l : listeners) Fence([&] { l(*scene); });
  return scene;
}

std::shared_ptr<AsyncOperation> SceneLoader::LoadSceneAsync(const std::string& name, LoadMode mode, int frames) {
  if (!IsRegistered(name)) {
    Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings");
    return nullptr;
  }
  auto op = std::make_shared<AsyncOperation>(name);
  op->framesLeft = std::max(1, frames);
  S().pending.push_back({op, true, mode});
  return op;
}

Scene* SceneLoader::LoadScene(const std::string& name, LoadMode mode) {
  if (!IsRegistered(name)) {
    Log::Error("Scene '" + name + "' couldn't be loaded because it has not been added to the build settings");
    return nullptr;
  }
  if (mode == LoadMode::Single) UnloadAllButKept();
  return Build(name);
}

std::shared_ptr<AsyncOperation> SceneLoader::UnloadSceneAsync(const std::string& name) {
  Scene* scene = GetSceneByName(name);
  if (!scene || name == kKeptScene) return nullptr;
  auto op = std::make_shared<AsyncOperation>(name);
  S().pending.push_back({op, false, LoadMode::Additive});
  return op;
}

Scene* SceneLoader::GetSceneByName(const std::string& name) {
  for (auto& s : S().scenes) {
    if (s->name() == name && s->isLoaded()) return s.get();
  }
  return nullptr;
}

Scene* SceneLoader::GetActiveScene() { return S().active; }

bool SceneLoader::SetActiveScene(Scene* scene) {
  for (auto& s : S().scenes) {
    if (s.get() == scene) {
      S().active = scene;
      return true;
    }
  }
  return false;
}

int SceneLoader::sceneCount() {
  int n = 0;
  for (auto& s : S().scenes) n += s->name() != kKeptScene ? 1 : 0;
  return n;
}

// Numbers the scenes as sceneCount counts them: with Menu, the kept scene and Level in the list,
// index 1 is Level. An index out of range gives nullptr.
Scene* SceneLoader::GetSceneAt(int index) {
  int n = 0;
  for (auto& s : S().scenes) {
    if (s->name() == kKeptScene) continue;
    if (n++ == index) return s.get();
  }
  return nullptr;
}

std::vector<Scene*> SceneLoader::Loaded() {
  std::vector<Scene*> list;
  Scene* kept = nullptr;
  for (auto& s : S().scenes) {
    if (s->name() == kKeptScene) {
      kept = s.get();
    } else {
      list.push_back(s.get());
    }
  }
  if (kept) list.push_back(kept);
  return list;
}

void SceneLoader::KeepAcrossLoads(SceneObject* object) {
  if (!object || !object->scene()) return;
  SceneObject* root = object->transform()->root()->sceneObject();
  root->scene()->MoveSceneObject(root, *Kept());
}

SceneObject* SceneLoader::CreateSceneObject(std::string name, Transform* parent) {
  if (parent) return parent->sceneObject()->scene()->CreateSceneObject(std::move(name), parent);
  if (!S().active) {
    S().scenes.push_back(std::make_unique<Scene>("Untitled"));
    SceneGeneration::Changed();
    S().scenes.back()->MarkLoaded(true);
    S().active = S().scenes.back().get();
  }
  return S().active->CreateSceneObject(std::move(name));
}

void SceneLoader::OnSceneLoaded(std::function<void(Scene&)> listener) {
  S().loadedListeners.push_back(std::move(listener));
}

void SceneLoader::AdvanceOperations() {
  std::vector<Operation> batch;
  batch.swap(S().pending);
  std::vector<Operation> waiting;
  for (auto& entry : batch) {
    auto& op = *entry.op;
    // With frames = 3 the count goes 2, 1, 0, so the load runs on the third pass. A load held back
    // by allowSceneActivation stays queued at 0 or below and is tried again on each pass.
    if (--op.framesLeft > 0) {
      op.progressValue = 0.45f;
      waiting.push_back(entry);
      continue;
    }
    if (entry.load) {
      if (!op.allowSceneActivation) {
        op.progressValue = 0.9f;
        waiting.push_back(entry);
        continue;
      }
      if (entry.mode == LoadMode::Single) UnloadAllButKept();
      Build(op.sceneName());
    } else if (Scene* scene = GetSceneByName(op.sceneName())) {
      Remove(scene);
    }
    op.Complete();
  }
  // Operations asked for during this pass wait for the next frame.
  waiting.insert(waiting.end(), S().pending.begin(), S().pending.end());
  S().pending = std::move(waiting);
}

void SceneLoader::FlushDestroyed() {
  std::vector<Scene*> all;
  for (auto& s : S().scenes) all.push_back(s.get());
  for (Scene* s : all) s->FlushDestroyed();
}

void SceneLoader::UnloadAll() {
  // Dropped operations are never completed. The loop tests the list afresh each time, so scenes
  // created by teardown callbacks are removed too.
  S().pending.clear();
  while (!S().scenes.empty()) Remove(S().scenes.back().get());
  S().active = nullptr;
}

}  // namespace Platform
