#pragma once
// The ponpon level's 30-second clock: starts on the first press, stops when the play ends, and loses
// the play when it reaches zero.

#include "Levels/Ponpon/PonponEvents.h"
#include "Runtime/Game/Levels/Common/TopicCountdown.h"

namespace Vorn::Game::Levels::Ponpon {

class PonponTimer : public Common::TopicCountdown {
 public:
  PonponTimer() : TopicCountdown(PonponEvents::PLAYER_STARTED, PonponEvents::LEVEL_COMPLETED) {}
};

}  // namespace Vorn::Game::Levels::Ponpon
