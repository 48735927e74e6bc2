#pragma once
// The first scene's save-data lifecycle: turns the app's pause and focus notifications into saves and
// into session start and end messages.

#include <functional>

#include "Runtime/Data/IDataService.h"

namespace Vorn::Data {

/// Where the session messages go (the bus in the game, a counter in tests).
struct SessionHooks {
  std::function<void()> publishSessionStart;
  std::function<void()> publishSessionEnd;
};

class DataPresenter {
 public:
  DataPresenter(IDataService& dataService, SessionHooks hooks);

  void Start();
  void OnApplicationPause(bool pauseStatus);
  void OnApplicationFocus(bool hasFocus);

 private:
  /// Pause or focus loss: one save and one session end until the app comes back.
  void Close();
  void SessionStart();

  IDataService& dataService;
  SessionHooks hooks;
  bool _isDisposed = false;
  bool _isFirstOpen = true;
};

}  // namespace Vorn::Data
