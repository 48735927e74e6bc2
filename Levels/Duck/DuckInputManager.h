#pragma once
// Runs the cannon's input every frame and its aim drag every physics step while the play is on.

#include "Levels/Duck/DuckCannonCotroller.h"
#include "Levels/Duck/DuckLevelEvents.h"
#include "Runtime/Game/Levels/Common/ScopedInputManager.h"

namespace Vorn::Game::Levels::Duck {

class DuckInputManager : public Common::ScopedInputManager<DuckCannonCotroller> {
 public:
  DuckInputManager() : ScopedInputManager(DuckLevelEvents::LEVEL_COMPLETED) {}
};

}  // namespace Vorn::Game::Levels::Duck
