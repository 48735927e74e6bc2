/*
 * Turns scene operations into observables by two routes. Load and unload start a platform
 * operation on subscription and give it to Await, which notifies once the wait has ended.
 * Activation and deactivation share SetRootsActive, which finishes its work inside the
 * subscription. Each route ends in either Succeed or a single onError.
 */
#include "Runtime/Utils/SceneUtils.h"

#include <memory>

#include "Platform/Async/Delay.h"
#include "Platform/Scene/SceneLoader.h"
#include "Runtime/Utils/VornLogger.h"

namespace Vorn::Utils {
namespace {

using Platform::Rx::Disposable;
using Platform::Rx::Error;
using Platform::Rx::Observable;
using Platform::Rx::Observer;
using Unit = Platform::Rx::Unit;

// The value must go out before completion, because an observer receives nothing after onCompleted.
void Succeed(const std::shared_ptr<Observer<Unit>>& observer) {
  observer->onNext(Unit{});
  observer->onCompleted();
}

/// Waits, checking at the update stage, for `operation` to finish, then tells `observer`.
void Await(std::shared_ptr<Platform::AsyncOperation> operation, std::shared_ptr<Observer<Unit>> observer,
           std::string failure) {
  // The lambdas hold the operation by shared pointer, which keeps it alive until the continuation
  // has looked at it.
  Platform::Async::WaitUntil([operation] { return operation->isDone(); }, Platform::LoopStage::FrameStep)
      .ContinueWith([operation, observer, failure](const Platform::Async::Task<>&) {
        // The end of the wait is not taken as success: isDone is asked again, and an unfinished
        // operation is reported with the failure text.
        if (operation->isDone()) {
          Succeed(observer);
        } else {
          observer->onError(Error{failure});
        }
      });
}

Observable<Unit> SetRootsActive(const std::string& sceneName, bool active) {
  return Observable<Unit>::Create([sceneName, active](std::shared_ptr<Observer<Unit>> observer) {
    // The name is looked up at subscription, so a scene loaded after the observable was made is
    // still found.
    Platform::Scene* scene = Platform::SceneLoader::GetSceneByName(sceneName);
    if (!scene) {
      observer->onError(Error{"Scene " + sceneName + " is not loaded"});
      return Disposable([] {});
    }
    // Only the root objects' own active flags are set; flags further down the hierarchy are not
    // touched here.
    for (Platform::SceneObject* root : scene->GetRootSceneObjects()) root->SetActive(active);
    Succeed(observer);
    return Disposable([] {});
  });
}

}  // namespace

Observable<Unit> SceneUtils::LoadSceneAsync(const std::string& sceneName) {
  return Observable<Unit>::Create([sceneName](std::shared_ptr<Observer<Unit>> observer) {
    const std::string failure = "Failed to load scene " + sceneName;
    auto operation = Platform::SceneLoader::LoadSceneAsync(sceneName, Platform::LoadMode::Additive);
    // A null operation means that no load was started, so there is nothing to wait for and the
    // error goes out at once.
    if (!operation) {
      observer->onError(Error{failure});
    } else {
      Await(operation, observer, failure);
    }
    return Disposable([] {});  // the load goes on; only this subscriber stops hearing of it
  });
}

Observable<Unit> SceneUtils::UnloadSceneAsync(const std::string& sceneName) {
  return Observable<Unit>::Create([sceneName](std::shared_ptr<Observer<Unit>> observer) {
    const std::string failure = "Failed to unload scene " + sceneName;
    // A scene that is already gone still counts as success, so steps chained after the unload go
    // on. Unloading the same scene again after it has gone logs the error and completes during the
    // subscription.
    if (!IsSceneLoaded(sceneName)) {
      VornLogger::LogError(failure);
      Succeed(observer);
      return Disposable([] {});
    }
    auto operation = Platform::SceneLoader::UnloadSceneAsync(sceneName);
    if (!operation) {
      observer->onError(Error{failure});
    } else {
      Await(operation, observer, failure);
    }
    return Disposable([] {});
  });
}

Observable<Unit> SceneUtils::ActivateSceneAsync(const std::string& sceneName) {
  return SetRootsActive(sceneName, true);
}

Observable<Unit> SceneUtils::DeactivateSceneAsync(const std::string& sceneName) {
  return SetRootsActive(sceneName, false);
}

bool SceneUtils::IsSceneLoaded(const std::string& sceneName) {
  return Platform::SceneLoader::GetSceneByName(sceneName) != nullptr;
}

}  // namespace Vorn::Utils
