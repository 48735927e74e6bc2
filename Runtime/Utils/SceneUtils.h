#pragma once
// Scenes by name as one-value observables: one unit value then completion, or one error. Each
// observable is cold (every subscription starts its own operation); disposing a subscription only
// stops its notifications, the scene operation goes on. Loads are additive.

#include <string>

#include "Platform/Rx/Observable.h"

namespace Vorn::Utils {

class SceneUtils {
 public:
  using Unit = Platform::Rx::Unit;

  /// Loads the scene beside the running ones; notifies once the load has finished (checked at the
  /// update stage). Error "Failed to load scene <name>" when the scene cannot be loaded.
  static Platform::Rx::Observable<Unit> LoadSceneAsync(const std::string& sceneName);

  /// Unloads the scene; notifies once it is gone. A scene that is not loaded is logged as the error
  /// "Failed to unload scene <name>" and reported as unloaded.
  static Platform::Rx::Observable<Unit> UnloadSceneAsync(const std::string& sceneName);

  /// Sets every root object of a loaded scene active (or inactive) and notifies during the
  /// subscription; error "Scene <name> is not loaded" otherwise.
  static Platform::Rx::Observable<Unit> ActivateSceneAsync(const std::string& sceneName);
  static Platform::Rx::Observable<Unit> DeactivateSceneAsync(const std::string& sceneName);

  static bool IsSceneLoaded(const std::string& sceneName);
};

}  // namespace Vorn::Utils
