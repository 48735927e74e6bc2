#pragma once
// The one way a level reports its result: LevelEvents::OnLevelEnd on the typed channel, with both the
// result and the seconds the result screen waits (the level scene keeps running meanwhile). A level
// publishes it once per play.

#include "Runtime/Events/LevelEvents.h"

namespace Vorn::Game::Levels::Common {

void PublishLevelEnd(Events::LevelEvents::GameResult result, float showDelay);

}  // namespace Vorn::Game::Levels::Common
