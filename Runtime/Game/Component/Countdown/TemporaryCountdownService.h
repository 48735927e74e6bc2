#pragma once
// Temporary keyed-countdown service: holds no countdown; replaced by the real service.

namespace Vorn::Game::Component::Countdown {

class TemporaryCountdownService {};

}  // namespace Vorn::Game::Component::Countdown
