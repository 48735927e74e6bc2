#pragma once
// The keyed-countdown service of the root container. For now the temporary one; this header becomes
// the real class when it lands.

#include "Runtime/Game/Component/Countdown/TemporaryCountdownService.h"

namespace Vorn::Game::Component::Countdown {

using CountdownService = TemporaryCountdownService;

}  // namespace Vorn::Game::Component::Countdown
