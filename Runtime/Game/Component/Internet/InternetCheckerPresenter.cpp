/*
 * Adds up frame time and checks reachability once 3 s have passed, so the first check is not
 * immediate. The status starts as not reachable, which makes the first good check hide a panel the
 * scene left on.
 */
#include "Runtime/Game/Component/Internet/InternetCheckerPresenter.h"

#include "Platform/Device/Device.h"
#include "Platform/Time/Time.h"

namespace Vorn::Game::Component::Internet {

void InternetCheckerPresenter::Tick() {
  if (_counter < checkDuration) {
    _counter += Platform::Time::deltaTime();
    return;
  }
  _counter = 0.0f;
  Platform::SceneObject* panel = internetCheckerView->noInternetPanel.get();
  if (Platform::Device::internetReachability() == Platform::Reachability::NotReachable) {
    _checkStatus = CheckStatus::NotRachable;
    if (panel) panel->SetActive(true);
  } else if (_checkStatus != CheckStatus::Reachable) {
    _checkStatus = CheckStatus::Reachable;
    if (panel) panel->SetActive(false);
  }
}

}  // namespace Vorn::Game::Component::Internet
