#pragma once
// The countdown presenter of the root container. For now the temporary one; this header becomes the
// real class when it lands.

#include "Runtime/Game/Component/Countdown/TemporaryCountdownPresenter.h"

namespace Vorn::Game::Component::Countdown {

using CountdownPresenter = TemporaryCountdownPresenter;

}  // namespace Vorn::Game::Component::Countdown
