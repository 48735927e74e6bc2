#pragma once
// The progress of an asynchronous scene load or unload. It completes during the start phase of a
// later frame, never inside the call that asked for it.

#include <functional>
#include <string>
#include <vector>

namespace Platform {

class AsyncOperation {
 public:
  explicit AsyncOperation(std::string sceneName) : scene(std::move(sceneName)) {}

  bool isDone() const { return done; }
  /// 0 to 0.9 while loading, 0.9 while activation is held, 1 when done.
  float progress() const { return progressValue; }
  /// Held activation: a load stops at 0.9 until this is set back to true.
  bool allowSceneActivation = true;
  const std::string& sceneName() const { return scene; }

  /// Runs `action` when the operation completes (at once if it already has).
  void OnCompleted(std::function<void()> action);

 private:
  friend class SceneLoader;
  void Complete();

  std::string scene;
  bool done = false;
  float progressValue = 0;
  int framesLeft = 1;
  std::vector<std::function<void()>> completed;
};

}  // namespace Platform
