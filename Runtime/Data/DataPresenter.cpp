#include "Runtime/Data/DataPresenter.h"

namespace Vorn::Data {

DataPresenter::DataPresenter(IDataService& service, SessionHooks sessionHooks)
    : dataService(service), hooks(std::move(sessionHooks)) {}

void DataPresenter::Start() { _isDisposed = false; }

void DataPresenter::OnApplicationPause(bool pauseStatus) {
  if (pauseStatus) {
    Close();
    return;
  }
  // Coming back from a pause re-arms the save, so changes made after it are saved at the next pause.
  dataService.FocusData(true);
  SessionStart();
}

void DataPresenter::OnApplicationFocus(bool hasFocus) {
  if (!hasFocus) {
    Close();
    return;
  }
  if (!_isFirstOpen) dataService.FocusData(true);
  _isFirstOpen = false;
  SessionStart();
}

void DataPresenter::Close() {
  if (_isDisposed) return;
  _isDisposed = true;
  dataService.OnClose();
  if (hooks.publishSessionEnd) hooks.publishSessionEnd();
}

void DataPresenter::SessionStart() {
  if (!_isDisposed) return;
  _isDisposed = false;
  if (hooks.publishSessionStart) hooks.publishSessionStart();
}

}  // namespace Vorn::Data
