/*
 * Turns pause and focus notifications into one save with a session end, then one session start on
 * return. `_isDisposed` is the latch: Close sets it and SessionStart clears it, so a focus loss
 * followed by a pause saves once.
 */
#include "Runtime/Data/DataPresenter.h"

#include <memory>

#include "Runtime/Events/SessionEvents.h"
#include "Runtime/Events/VornBus.h"

namespace Vorn::Data {

using Events::SessionEvents;
using Events::VornBus;

void DataPresenter::Construct(Platform::DI::Resolver& resolver) {
  ownedService = resolver.Resolve<IDataService>();
  dataService = ownedService.get();
}

void DataPresenter::Start() { _isDisposed = false; }

void DataPresenter::OnAppPause(bool pauseStatus) {
  if (!dataService) return;
  if (pauseStatus) {
    Close();
    return;
  }
  // Coming back from a pause re-arms the save, so changes made after it are saved at the next pause.
  dataService->FocusData(true);
  SessionStart();
}

void DataPresenter::OnAppFocus(bool hasFocus) {
  if (!dataService) return;
  if (!hasFocus) {
    Close();
    return;
  }
  // The first focus gain skips the re-arm. Later ones clear the quit flag OnClose left set,
  // without which the next close would save nothing.
  if (!_isFirstOpen) dataService->FocusData(true);
  _isFirstOpen = false;
  SessionStart();
}

void DataPresenter::Close() {
  if (_isDisposed) return;
  _isDisposed = true;
  dataService->OnClose();
  VornBus::Publish(std::make_shared<SessionEvents::OnSessionEnd>());
}

void DataPresenter::SessionStart() {
  if (!_isDisposed) return;
  _isDisposed = false;
  VornBus::Publish(std::make_shared<SessionEvents::OnSessionStart>());
}

}  // namespace Vorn::Data
