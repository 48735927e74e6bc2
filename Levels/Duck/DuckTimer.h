#pragma once
// The duck pond's 30-second clock: starts on the first press, stops when the play ends, and loses
// the play when it reaches zero.

#include "Levels/Duck/DuckLevelEvents.h"
#include "Runtime/Game/Levels/Common/TopicCountdown.h"

namespace Vorn::Game::Levels::Duck {

class DuckTimer : public Common::TopicCountdown {
 public:
  DuckTimer() : TopicCountdown(DuckLevelEvents::PLAYER_STARTED, DuckLevelEvents::LEVEL_COMPLETED) {}
};

}  // namespace Vorn::Game::Levels::Duck
