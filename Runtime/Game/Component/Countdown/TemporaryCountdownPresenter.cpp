/*
 * Both entry points return at once, so initialising and disposing leave no state behind and may
 * come in any order.
 */
#include "Runtime/Game/Component/Countdown/TemporaryCountdownPresenter.h"

namespace Vorn::Game::Component::Countdown {

void TemporaryCountdownPresenter::Initialize() {}

void TemporaryCountdownPresenter::Dispose() {}

}  // namespace Vorn::Game::Component::Countdown
